#pragma once
#include <span>
#include <string>
#include <vector>

#include "race/car/player_tire_prop.h"
#include "race/terrain/map_object.h"

namespace race {

// A fixed ramp on the road, built of convex polygons in its own frame (y downward). It does
// nothing but stand there: the launch comes from the car's own speed, and a wheel on it is on
// the ground, so the jump button hops instead of flipping.
class springboard : public map_object, public player_tire_prop {
 public:
  struct Point {
    double x, y;
  };
  using Polygon = std::vector<Point>;

  void on_create() override;
  void on_timer(int timer) override;
  void on_draw() override;
  void touched_by(player_tire& tire) override;

 protected:
  bool init_from_record() override;
  virtual const std::vector<Polygon>& polygons() const = 0;
  virtual std::string picture() const = 0;

 private:
  bool used_ = false;  // by the player's car, for the race's tally
};

}  // namespace race
