/*
 * Joins the press animation of btn with the dragging of the layout editor. Outside edit mode a
 * touch starts the press, whose click runs the action named in use; in edit mode it only grabs the
 * button. The room pass and the dialog's GUI pass share one draw().
 */
#include "frame/dialogs/dlg_btn.h"

#include "frame/FrameLinks.h"
#include "frame/dialogs/dialog_actions.h"
#include "frame/dialogs/dialog_text_image.h"
#include "frame/draw/draw.h"
#include "frame/editor/layout_editor.h"
#include "runtime/core/World.h"

namespace frame {

void dlg_btn::on_create() {
  btn::on_create();
  reset_editor();
  use.clear();
  spr = -4;
  label = -1;
  sprite_index = sprite_named(world(), "spr_dlg_btn");
}

void dlg_btn::set_label(int index) {
  label = index;
  if (index >= 0) spr = dialog_text_image(world(), index);
}

void dlg_btn::editor_drag() { editor_drag_button(*this); }

void dlg_btn::on_step() {
  // Both steps are needed: the first handles dragging, and without the second a press would never
  // finish or send its click.
  dlg_editable::on_step();
  btn::on_step();
}

void dlg_btn::on_draw() {
  if (mt_gui != 1) draw();
}

void dlg_btn::click() {
  if (!use.empty()) run_dialog_action(world(), use);
}

void dlg_btn::draw() {
  draw_sprite_ext(world(), sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                  dev_mode == 1 ? c_green : c_white, image_alpha);
  if (label >= 0) spr = dialog_text_image(world(), label);
  if (spr >= 0) draw_sprite_ext(world(), spr, 0, x, y, 1, 1, 0, c_white, image_alpha);
  if (dev_mode == 1 && md == 1) editor_button_guides(*this);
}

}  // namespace frame
