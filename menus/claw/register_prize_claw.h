#pragma once

namespace rt {
class World;
}

namespace menus::claw {

// Adds room 5, `prize_claw`, to the world, in place of any room 5 registered before it.
void register_prize_claw(rt::World& world);

}  // namespace menus::claw
