/*
 * Wraps the base car's life with the spawn values and the driver figure. The values are copied
 * before race_car::on_create because that step builds from them, and the figure is made once the
 * car stands.
 */
#include "race/car/car_universal.h"

#include "race/RaceState.h"
#include "race/drivers/car_driver.h"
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

void car_universal::make_driver() { driver = car_driver::make(*this).id(); }

void car_universal::destroy_driver() {
  // The figure is kept by id and looked up at each use, so one that is already gone is skipped.
  if (auto* figure = world().find(driver)) figure->destroy();
  driver = rt::kNoInstance;
}

void car_universal::place_driver() {
  if (auto* figure = dynamic_cast<car_driver*>(world().find(driver))) figure->place();
}

void car_universal::animate_driver() {
  if (auto* figure = dynamic_cast<car_driver*>(world().find(driver))) figure->animate();
}

}  // namespace race
