#pragma once
#include <optional>

#include "frame/dialogs/dlg_element.h"
#include "frame/editor/layout_editor.h"
#include "runtime/core/Keys.h"

namespace frame {

// A dialog element the layout editor can move: Tab toggles its edit mode, a touch grabs it,
// each step drags it while held, Home writes its position row. Base is the element's own
// touchable kind (mtObj for pictures and texts, btn for buttons).
template <class Base>
class dlg_editable : public Base, public dlg_element {
 public:
  void on_step() override { editor_drag(); }
  void on_key_press(int key) override {
    if (!layout_editor_enabled(this->world())) return;  // a player's game has no editor
    if (key == rt::key::tab) editor_toggle(*this, *this);
    if (key == rt::key::home)
      if (auto table = position_table()) write_position_row(this->world(), *table, ind, this->x, this->y);
  }
  void touch_down() override {
    editor_grab(*this, *this);
    if (dev_mode != 1) touch_down_playing();
  }
  void touch_up_any() override { md = 0; }

 protected:
  // The table Home writes into; none for an element whose position is not stored there.
  virtual std::optional<PositionTable> position_table() const { return std::nullopt; }
  // How edit mode drags it: free, snapping to the room's centre line, unless overridden.
  virtual void editor_drag() { editor_drag_free(*this, *this); }
  // A touch on it outside edit mode.
  virtual void touch_down_playing() {}
  void reset_editor() {
    ind = -1;
    dev_mode = md = 0;
    md_x = md_y = 0;
  }
};

}  // namespace frame
