#pragma once

namespace rt {
class Instance;
}

namespace menus::claw {

// Collision groups of the machine's fixtures. The physics world's rule: one positive group
// always collides with itself, one negative group never does, any other pair only where one
// side declares a contact handler for the other (claw_contact_declared below).
inline constexpr int kGroupClaw = 1;      // hub and arms (they collide with each other, not across a joint); the chute sensor
inline constexpr int kGroupToys = 2;      // toys and the solid walls (claw_wall): toys rest on the floor and on each other
inline constexpr int kGroupGlass = -1;    // the glass panes (claw_wall_) and the carriage, which never touch each other
inline constexpr int kGroupCarriage = -1;

// The pairs of different groups that collide, the whole table:
//
//   hub, arms   <-> toys        the claw pushes and carries toys
//   hub, arms   <-> claw_wall   the claw rests on the floor and the chute's divider
//   hub, arms   <-> claw_wall_  the claw stays behind the glass
//   toys        <-> claw_wall_  toys stay behind the glass and under the lid
//   chute sensor <-> toys       the win (a sensor: it reports, it does not push)
//
// The carriage (kinematic, group -1) declares nothing, so it touches nothing.
// Whether self's type declares a contact handler for other's type.
bool claw_contact_declared(const rt::Instance& self, const rt::Instance& other);

}  // namespace menus::claw
