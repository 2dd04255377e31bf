/*
 * Sets up the can's box sensor and leads both kinds of touch, body and wheel, to one function that
 * hands over the nitro.
 */
#include "race/props/sp_nitro_can.h"

#include "frame/draw/draw.h"
#include "race/car/player_tire.h"
#include "race/car/race_car.h"
#include "race/props/PropTally.h"
#include "runtime/core/World.h"

namespace race {

void sp_nitro_can::on_create() {
  inited = 0;
  sprite_index = frame::sprite_named(world(), "spr_nitro_can");
  bind_picture_sensor(false);
}


void sp_nitro_can::touched_by_player_body(race_car& car) { give_nitro(&car); }

void sp_nitro_can::touched_by_player_wheel(player_tire& wheel) { give_nitro(wheel.car_id.get()); }

void sp_nitro_can::give_nitro(race_car* car) {
  // The car is tested before take(), so a wheel without a car leaves the can in place for a later
  // touch.
  if (!car || !take()) return;
  car->on_user(kNitroEvent);
  ++world().state<PropTally>().nitros;
}

}  // namespace race
