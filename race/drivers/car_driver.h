#pragma once
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/Instance.h"

namespace race {

class race_car;

// The animated driver seated on a race car, with an arm of its own behind the body. It idles,
// rides when driven fast, and teases when the player passes an opponent.
class car_driver : public rt::Instance {
 public:
  static constexpr int kTongueSound = 9;

  // Makes the figure and its arm for car, in front of and behind its body.
  static car_driver& make(race_car& car);

  void on_destroy() override;
  void on_end_step() override;
  void on_animation_end() override;
  void on_draw() override;

  // Seats the figure on the car's body, turned with it.
  void place();
  // The car's step: chooses the animation by speed, throttle and, for the player, overtaking.
  void animate();
  // Switches figure and arm together.
  void switch_to(const std::string& animation);
  std::string animation();

  rt::InstanceId car = rt::kNoInstance;
  rt::InstanceId arm = rt::kNoInstance;

 private:
  bool overtook_since_last_frame(const race_car& player);
  double car_speed() const;
  void follow_pause();

  double player_x_before_ = 0;
  std::vector<std::pair<rt::InstanceId, double>> opponents_before_;
  std::vector<std::pair<rt::InstanceId, double>> opponents_now_;  // kept for its storage
  bool seen_ = false;
};

}  // namespace race
