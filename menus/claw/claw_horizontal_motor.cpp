/*
 * Makes the carriage a kinematic body driven by velocity alone, and draws the cable before the
 * carriage so that the carriage covers its upper end.
 */
#include "menus/claw/claw_horizontal_motor.h"

#include "frame/draw/draw.h"
#include "frame/view/sprite_geometry.h"
#include "menus/claw/claw_collision.h"
#include "menus/claw/claw_shapes.h"
#include "runtime/physics/Physics.h"

namespace menus::claw {

void claw_horizontal_motor::on_create() {
  sprite_index = frame::sprite_named(world(), "spr_claw_horizontal_motor");
  rt::FixtureDef def = claw_material(kGroupCarriage, 1, 0, 0, 0);
  def.set_box(40, 20);
  rt::bind_fixture(*this, def);
  if (rt::Body* body = rt::body_of(*this)) body->set_kinematic(true);
}

void claw_horizontal_motor::set_speed(double px_per_frame) {
  if (rt::Body* body = rt::body_of(*this)) body->set_velocity(px_per_frame, 0);
}

void claw_horizontal_motor::on_draw() {
  if (claw_center* h = hub.get()) {
    int cable = frame::sprite_named(world(), "spr_prize_claw_line");
    auto info = frame::image_info(world(), cable);
    // The cable picture is stretched to the distance from carriage to hub: 88 pixels with a
    // picture 44 high gives a scale of 2. A height of 0 would divide by zero.
    if (info && info->height > 0)
      frame::draw_sprite_ext(world(), cable, 0, x, y, 1, (h->y - y) / info->height, 0, frame::c_white, 1);
  }
  frame::draw_self_image(*this);
}

}  // namespace menus::claw
