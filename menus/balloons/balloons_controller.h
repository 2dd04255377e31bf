#pragma once
#include "frame/touch/mtObj.h"

namespace menus {

// The balloons bonus game: releases 25 balloons, pops those under every new touch with a
// burst of confetti, ends 2 s after the last balloon has gone and then routes the player.
class balloons_controller : public frame::mtObj {
 public:
  static constexpr int kBalloons = 25;
  static constexpr int kRelease = 0, kEnd = 1;  // timers
  static constexpr int kRoute = 0;              // user event

  ~balloons_controller() override;
  void on_create() override;
  void on_step() override;
  void on_timer(int timer) override;
  void on_user(int n) override;
  void on_room_end() override;
  void touch_down_any() override;

  // A balloon has gone (popped or flown off); the last of them starts the end timer.
  void balloon_gone();
  // Ends the bonus game at once (the desktop developer key F).
  void finish_now();

  double balloon_height = 0;
  int balloons_left = kBalloons;
  double alarm_min = 0.2, alarm_max = 0.7;  // seconds between releases
  int ps = -1;
  int pt_balloon_confetti = -1;

 private:
  void make_confetti();
  void arm_release();
  void release();
  void route();
};

}  // namespace menus
