#pragma once
#include <string>
#include <vector>

#include "race/car/player_tire_prop.h"
#include "race/terrain/map_object.h"
#include "runtime/physics/Body.h"

namespace race {

// A parked car on the road. The first time one of the player's wheels touches it, it pays 10
// coins, sends a coin to the counter, trades its intact shapes for flatter wrecked ones, sheds
// its pieces, puffs smoke and crashes; the wreck stays on the road. It shows frame 0 of its
// picture intact and frame 1 wrecked; the state is kept apart from the frame, so that a
// picture short of its second frame cannot make the car pay again.
class sp_car : public map_object, public player_tire_prop {
 public:
  static constexpr int kCoins = 10;
  static constexpr int kWreckSound = 10;
  static constexpr int kSmokeCount = 80;
  static constexpr double kPieceDensity = 0.6;

  std::vector<rt::FixtureId> bound_fix_list;  // the intact shapes
  int part_emitter = -1;                      // in the race's particle system

  bool wrecked() const { return wrecked_; }
  void wreck();

  void on_create() override;
  void on_destroy() override;
  void on_timer(int timer) override;
  void on_room_end() override;
  void on_draw() override;
  void touched_by(player_tire& tire) override;

 protected:
  bool init_from_record() override;

 private:
  std::string picture_;
  bool wrecked_ = false;
  void attach(bool intact);
  void shed_pieces();
  void puff_smoke();
  void release_emitter();
};

}  // namespace race
