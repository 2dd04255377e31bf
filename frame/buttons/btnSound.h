#pragma once
#include "frame/buttons/btn.h"

namespace frame {

// The all-sound switch; music follows it.
class btnSound : public btn {
 public:
  void on_create() override;
  void click() override;
};

// The background-music switch; it takes no press while all sound is off.
class btnMusic : public btn {
 public:
  void on_create() override;
  void touch_down() override;
  void click() override;
};

// Starts the background music unless it plays, or stops it.
void switch_background_music(rt::World& world, bool on);

}  // namespace frame
