#pragma once
#include "race/car/race_car.h"

namespace race {

// A race car built from the spawn values: it takes its record and role before the base
// creation runs. The driver figure will be owned here.
class car_universal : public race_car {
 public:
  void on_create() override;
  void on_destroy() override;
  void on_end_step() override;

 protected:
  // Where the driver figure is made, removed and placed once figures are in the race.
  virtual void make_driver() {}
  virtual void destroy_driver() {}
  virtual void place_driver() {}
};

}  // namespace race
