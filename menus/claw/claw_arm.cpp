/*
 * Builds an arm from what its subclass supplies: a picture and three outlines.
 */
#include "menus/claw/claw_arm.h"

#include "frame/draw/draw.h"
#include "menus/claw/claw_collision.h"
#include "menus/claw/claw_shapes.h"
#include "runtime/physics/Physics.h"

namespace menus::claw {

void claw_arm::on_create() {
  sprite_index = frame::sprite_named(world(), picture());
  // Each convex piece becomes a separate fixture on the same instance; together they form a hook
  // that no single convex polygon could.
  for (const Polygon& piece : pieces()) {
    rt::FixtureDef def = claw_material(kGroupClaw, 1, 0.6, 0.1, 0.2);
    def.set_polygon();
    for (auto [px, py] : piece) def.add_point(px, py);
    rt::bind_fixture(*this, def);
  }
}

bool claw_arm::handles_contact_with(const rt::Instance& other) const { return claw_contact_declared(*this, other); }

}  // namespace menus::claw
