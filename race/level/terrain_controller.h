#pragma once
#include "race/level/race_particles.h"
#include "runtime/core/Instance.h"

namespace race {

// Runs one race: loads the stored map, places the heads-up controls, spawns the cars two
// frames later, and after the finish (timer 1) moves the progress on and leaves for the
// balloons room. A map that cannot be loaded sends the player back to the map screen.
class terrain_controller : public rt::Instance {
 public:
  static constexpr int kCarsTimer = 0;
  static constexpr int kFinishTimer = 1;

  void on_create() override;
  void on_destroy() override;
  void on_timer(int timer) override;
  void on_step() override;
  void on_room_end() override;
  void on_user(int n) override;
  void on_draw() override {}

  double cam_clamp_x = -1;
  int alarm_1_buffer = -1;  // the finish timer's frames while the race is paused
  int enable_rain = 0;
  const Rain& rain() const { return rain_; }

 private:
  bool load_map(int season, int map);
  void leave_for_map_screen();
  void place_controls();
  void spawn_cars();
  void finish();
  void developer_keys();

  Rain rain_;
  bool map_failed_ = false;
};

}  // namespace race
