#pragma once

namespace rt {
struct View;
}

namespace race {

// The race camera follows the player's car: the car sits 400 px left of the view's centre,
// each edge eases a tenth of the way to its target a step, and the left edge never shows
// anything left of clamp_x (the track's start wall).
void follow_car(rt::View& view, double car_x, double car_y, double clamp_x);

}  // namespace race
