#include "race/car/car_universal.h"

#include "race/RaceState.h"
#include "runtime/core/World.h"

namespace race {

void car_universal::on_create() {
  const RaceState& spawn = world().state<RaceState>();
  car_info = spawn.car_data_struct;
  driver_ind = spawn.driver_ind;
  race_car::on_create();
  make_driver();
}

void car_universal::on_destroy() {
  race_car::on_destroy();
  destroy_driver();
}

void car_universal::on_end_step() {
  race_car::on_end_step();
  place_driver();
}

}  // namespace race
