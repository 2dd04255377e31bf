#pragma once
#include "race/car/race_car.h"

namespace race {

// A race car built from the spawn values: it takes its record and role before the base
// creation runs. It owns the driver figure seated on its body.
class car_universal : public race_car {
 public:
  void on_create() override;
  void on_destroy() override;
  void on_end_step() override;

 protected:
  virtual void make_driver();
  virtual void destroy_driver();
  virtual void place_driver();
  void animate_driver() override;

  rt::InstanceId driver = rt::kNoInstance;  // the figure; none before it is made
};

}  // namespace race
