#pragma once

namespace rt {
class Instance;
}

namespace menus::claw {

// Collision groups of the machine's fixtures. The physics world's rule: fixtures of one
// positive group always collide, of one negative group never, and any other pair only where
// one side declares a contact handler for the other (claw_contact_declared below).
inline constexpr int kGroupClaw = 1;       // the hub and the arms; the chute's sensor
inline constexpr int kGroupToys = 2;       // the toys and the solid blocks (claw_wall)
inline constexpr int kGroupGlass = -1;     // the glass panes (claw_wall_)
inline constexpr int kGroupCarriage = -1;  // with the glass: the two never meet

// Within group 1 the arms and the hub collide with each other, except across a joint (the
// hinges keep each arm off the hub, but the two arms meet when the claw closes); within
// group 2 toys rest on the shelf, against the divider and on each other. Between groups, the
// whole table of declared pairs:
//
//   hub, arms    <-> toys        the claw pushes toys about and carries one
//   hub, arms    <-> claw_wall   the claw rests on the shelf or the divider
//   hub, arms    <-> claw_wall_  the claw stays behind the glass
//   toys         <-> claw_wall_  toys stay behind the glass and under the lid
//   chute sensor <-> toys        the win (a sensor reports, it never pushes)
//
// The carriage declares nothing, so it touches nothing at all.
bool claw_contact_declared(const rt::Instance& self, const rt::Instance& other);

}  // namespace menus::claw
