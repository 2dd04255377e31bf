#include "frame/dialogs/dlg_text.h"

#include "frame/draw/draw.h"
#include "frame/editor/layout_editor.h"
#include "runtime/core/Keys.h"
#include "runtime/core/World.h"

namespace frame {

void dlg_text::on_create() {
  mtObj::on_create();
  ind = -1;
  spr_text = -4;
  col = 0xFFFFFF;
  dev_mode = md = 0;
  md_x = md_y = 0;
}

void dlg_text::set_text(int sprite) {
  spr_text = sprite;
  mask_index = sprite;
}

void dlg_text::on_step() { editor_drag_free(*this, *this); }

void dlg_text::on_draw() {
  draw_sprite_ext(world(), spr_text, 0, x, y, image_xscale, image_yscale, image_angle, col, image_alpha);
  editor_centre_guide(*this, *this);
}

void dlg_text::on_key_press(int key) {
  if (!layout_editor_enabled(world())) return;
  if (key == rt::key::tab) editor_toggle(*this, *this);
  if (key == rt::key::home) write_position_row(world(), PositionTable::text, ind, x, y);
}

void dlg_text::touch_down() { editor_grab(*this, *this); }

void dlg_text::touch_up_any() { md = 0; }

}  // namespace frame
