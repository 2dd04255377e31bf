/*
 * Gives the hub its round fixture and, each step, places the toy in grabbed_toy at the hanging
 * point. claw_machine::pin_toy() makes that toy's body inactive, so the simulation does not pull
 * against this placement.
 */
#include "menus/claw/claw_center.h"

#include "frame/draw/draw.h"
#include "menus/claw/claw_collision.h"
#include "menus/claw/claw_shapes.h"
#include "runtime/physics/Physics.h"

namespace menus::claw {

void claw_center::on_create() {
  sprite_index = frame::sprite_named(world(), "spr_claw_center");
  rt::FixtureDef def = claw_material(kGroupClaw, 1, 0.6, 0.1, 0.2);
  def.set_circle(35, 1, -11);
  rt::bind_fixture(*this, def);
}

void claw_center::on_step() {
  claw_toy* toy = grabbed_toy.get();
  if (!toy) return;
  if (rt::Body* body = rt::body_of(*toy)) body->set_position(grab_x(), grab_y());
}

bool claw_center::handles_contact_with(const rt::Instance& other) const {
  return claw_contact_declared(*this, other);
}

}  // namespace menus::claw
