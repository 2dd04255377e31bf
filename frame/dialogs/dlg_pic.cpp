#include "frame/dialogs/dlg_pic.h"

#include "frame/draw/draw.h"
#include "frame/editor/layout_editor.h"
#include "runtime/core/Keys.h"
#include "runtime/core/World.h"

namespace frame {

void dlg_pic::on_create() {
  mtObj::on_create();
  ind = -1;
  dev_mode = md = 0;
  md_x = md_y = 0;
}

void dlg_pic::on_step() { editor_drag_free(*this, *this); }

void dlg_pic::on_draw() {
  draw_self_image(*this);
  editor_centre_guide(*this, *this);
}

void dlg_pic::on_key_press(int key) {
  if (!layout_editor_enabled(world())) return;
  if (key == rt::key::tab) editor_toggle(*this, *this);
  if (key == rt::key::home) write_position_row(world(), PositionTable::pic, ind, x, y);
}

void dlg_pic::touch_down() { editor_grab(*this, *this); }

void dlg_pic::touch_up_any() { md = 0; }

}  // namespace frame
