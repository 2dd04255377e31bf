#pragma once
#include "race/terrain/map_object.h"

namespace race {

// The finish line the map places. When the player's car reaches it the race ends: every car
// locks, confetti flies, the camera comes to rest over the line and the controller's finish
// timer starts. Opponents crossing it change nothing.
class sp_finish : public map_object {
 public:
  void on_create() override;
  void on_step() override;
  void on_draw() override;

  int active = 1;

 private:
  void player_finished();
  void move_camera();
  int picture_ = -1, balloons_ = -1, cups_ = -1, gifts_ = -1;
};

// The front post of the finish arch, drawn in front of the cars.
class finish_front : public rt::Instance {
 public:
  void on_create() override;
  void on_draw() override;
};

}  // namespace race
