#pragma once
#include <string>

#include "race/props/road_prop.h"

namespace race {

// A box on the road that the player's car smashes into the pieces drawn for its picture.
// Maps do not place boxes today; the type stands ready for them.
class sp_box : public road_prop {
 public:
  static constexpr int kSound = 2;
  static constexpr double kPieceDensity = 0.1;

  void on_create() override;
  void on_timer(int timer) override;
  void on_draw() override;
  void touched_by_player_body(race_car&) override { collide(); }
  void touched_by_player_wheel(player_tire&) override { collide(); }
  void collide();

  std::string picture;  // the record's "sprite"

 private:
  void set_up();
};

}  // namespace race
