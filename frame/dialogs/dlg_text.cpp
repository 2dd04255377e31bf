/*
 * Keeps the image drawn and the image touched the same by sending both through set_text.
 */
#include "frame/dialogs/dlg_text.h"

#include "frame/dialogs/dialog_text_image.h"
#include "frame/draw/draw.h"
#include "runtime/core/World.h"

namespace frame {

void dlg_text::on_create() {
  mtObj::on_create();
  reset_editor();
  spr_text = -4;
  label = -1;
  col = 0xFFFFFF;
}

void dlg_text::set_text(int sprite) {
  spr_text = sprite;
  mask_index = sprite;
}

void dlg_text::set_label(int index) {
  label = index;
  set_text(dialog_text_image(world(), index));
}

void dlg_text::on_draw() {
  // Asking at each draw moves the hit area to the new image too; a label below 0 keeps the sprite
  // given to set_text.
  if (label >= 0) set_text(dialog_text_image(world(), label));
  draw_sprite_ext(world(), spr_text, 0, x, y, image_xscale, image_yscale, image_angle, col, image_alpha);
  editor_centre_guide(*this, *this);
}

}  // namespace frame
