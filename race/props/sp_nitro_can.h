#pragma once
#include "race/props/road_prop.h"

namespace race {

// One nitro for the player's car, whether its body or a wheel reaches the can first.
class sp_nitro_can : public road_prop {
 public:
  static constexpr int kNitroEvent = 1;

  void on_create() override;
  void touched_by_player_body(race_car& car) override;
  void touched_by_player_wheel(player_tire& wheel) override;

 private:
  void give_nitro(race_car* car);
};

}  // namespace race
