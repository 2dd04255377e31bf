/*
 * An area without solid matter that tells the controller when a toy has come down the chute. It
 * holds no state of its own: a touching toy is passed to toy_won, which ignores repeats.
 */
#include "menus/claw/claw_toy_sensor.h"

#include "menus/claw/claw_collision.h"
#include "menus/claw/claw_shapes.h"
#include "menus/claw/claw_toy.h"
#include "menus/claw/prize_claw_controller.h"
#include "runtime/core/World.h"
#include "runtime/physics/Physics.h"

namespace menus::claw {

void claw_toy_sensor::on_create() {
  take_picture_sized(*this, "spr_claw_toy_sensor", width_, height_);
  rt::FixtureDef def = claw_material(kGroupClaw, 0, 0, 0, 0);
  def.sensor = true;
  def.set_box(width_ / 2, height_ / 2);
  // The offset of half the size puts the box's centre right for a top-left origin: for 166 x 35 it
  // is (83, 17.5).
  rt::bind_fixture(*this, def, width_ / 2, height_ / 2);
}

bool claw_toy_sensor::handles_contact_with(const rt::Instance& other) const {
  return claw_contact_declared(*this, other);
}

// The sensor reports a toy in every step they overlap; the controller counts each toy once.
void claw_toy_sensor::on_contact(rt::Instance& other) {
  // Contacts with anything but a toy, such as a part of the claw, end here.
  auto* toy = dynamic_cast<claw_toy*>(&other);
  if (!toy) return;
  if (auto* controller = world().first<prize_claw_controller>()) controller->toy_won(*toy);
}

}  // namespace menus::claw
