#pragma once

namespace rt {
class World;
}

namespace race {

// Fills CarLinks with the race car family: the level makes player_car and enemy_car, and
// the controls and the countdown set their fields.
void bind_race_cars(rt::World& world);

}  // namespace race
