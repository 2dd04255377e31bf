#pragma once
#include "race/props/road_prop.h"

namespace race {

// Ten coins on the road, taken by the player's body or wheels: a flying coin goes to the
// counter and the coin sound plays.
class sp_coin : public road_prop {
 public:
  static constexpr int kReward = 10;
  static constexpr int kSound = 0;

  void on_create() override;
  void touched_by_player_body(race_car&) override { take_coin(); }
  void touched_by_player_wheel(player_tire&) override { take_coin(); }

 private:
  void take_coin();
};

}  // namespace race
