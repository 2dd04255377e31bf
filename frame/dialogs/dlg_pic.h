#pragma once
#include "frame/dialogs/dlg_editable.h"
#include "frame/touch/mtObj.h"

namespace frame {

// A dialog's picture: its own image, which is also its hit area.
class dlg_pic : public dlg_editable<mtObj> {
 public:
  void on_create() override;
  void on_draw() override;

 protected:
  std::optional<PositionTable> position_table() const override { return PositionTable::pic; }
};

}  // namespace frame
