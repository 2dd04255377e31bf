#pragma once

namespace rt {
class World;
}

namespace race {

// The race's particle system and its confetti, wheel-dust and car-smoke types (RaceState);
// nothing without a particle module. The dust is white in winter (season 1), brown otherwise.
void create_race_particles(rt::World& world, int season);
void destroy_race_particles(rt::World& world);

// Two bursts of confetti either side of (x, y), 175 px out, flying up and inwards.
void throw_confetti(rt::World& world, double x, double y);

// Autumn's rain: a system of its own that the controller advances by hand, so that the drops
// stand still while the race is paused.
struct Rain {
  int system = -1, type = -1, emitter = -1;
  void create(rt::World& world);
  // One frame: drops over the camera's view and the view's width to its right.
  void step(rt::World& world) const;
  void destroy(rt::World& world);
};

}  // namespace race
