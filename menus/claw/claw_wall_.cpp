/*
 * Gives a glass pane its scaled picture and a box body. The box takes half sizes, so a 16 x 430
 * pane passes 8 and 215.
 */
#include "menus/claw/claw_wall_.h"

#include "menus/claw/claw_collision.h"
#include "menus/claw/claw_shapes.h"
#include "runtime/physics/Physics.h"

namespace menus::claw {

void claw_wall_::on_create() {
  take_picture_sized(*this, "spr_claw_wall_", width_, height_);
  rt::FixtureDef def = claw_material(kGroupGlass, 0, 0.4, 0.1, 0);
  def.set_box(width_ / 2, height_ / 2);
  rt::bind_fixture(*this, def);
}

}  // namespace menus::claw
