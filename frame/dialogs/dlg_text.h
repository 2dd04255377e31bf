#pragma once
#include <cstdint>

#include "frame/dialogs/dlg_editable.h"
#include "frame/touch/mtObj.h"

namespace frame {

// A dialog's text: one of the shared text images, tinted; its hit area is that image.
class dlg_text : public dlg_editable<mtObj> {
 public:
  void on_create() override;
  void on_draw() override;

  // The text image that is drawn and hit.
  void set_text(int sprite);
  // The shared dialog text at index instead, drawn and hit as it is now.
  void set_label(int index);

  int spr_text = -4;
  int label = -1;
  std::uint32_t col = 0xFFFFFF;

 protected:
  std::optional<PositionTable> position_table() const override { return PositionTable::text; }
};

}  // namespace frame
