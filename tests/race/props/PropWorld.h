#pragma once
// A physics room for the road props: the car room with the race's smoke type and the game's
// pictures, and a look into the solver for where a prop is solid.
#include <box2d/box2d.h>

#include <cmath>

#include "race/car/CarWorld.h"
#include "race/level/race_particles.h"
#include "runtime/physics/Units.h"

namespace race::test {

class PropWorld : public CarWorld {
 public:
  explicit PropWorld(bool graphics = false) : CarWorld(CarWorldOptions{.graphics = graphics, .game = true}) {
    if (auto* particles = rt::Particles::of(world())) {
      race().sp_car_smoke = particles->create_type();
      particles->type(race().sp_car_smoke).life = rt::Span(20, 30);
    }
  }

  // Whether any fixture of the instance covers the room point (x, y).
  static bool solid_at(const rt::Instance& inst, double px, double py) {
    const rt::Body* body = rt::body_of(inst);
    if (!body || !body->live()) return false;
    const b2Vec2 at(static_cast<float>(rt::physics_units::to_metres(px)), static_cast<float>(rt::physics_units::to_metres(py)));
    for (const b2Fixture* f = body->live()->GetFixtureList(); f; f = f->GetNext())
      if (f->TestPoint(at)) return true;
    return false;
  }

  // A point of a prop's own frame (y downward) where it lands in the room once the prop's body
  // is turned by `rotation` degrees clockwise on screen.
  struct Point {
    double x, y;
  };
  static Point placed(const rt::Instance& inst, double lx, double ly, double rotation) {
    const double r = rt::physics_units::to_radians(rotation);
    return {inst.x + lx * std::cos(r) - ly * std::sin(r), inst.y + lx * std::sin(r) + ly * std::cos(r)};
  }
};

}  // namespace race::test
