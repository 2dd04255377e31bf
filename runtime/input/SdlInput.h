#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "runtime/core/Subsystem.h"

union SDL_Event;

namespace rt {

class Renderer;
class World;

// Feeds SDL's events into the world's input model at the start of every frame: the mouse is
// touch device 0 (its right button stays the right button), fingers take the lowest free
// devices 0-3 (a fifth is ignored), keys arrive as rt::key codes, and closing the window
// ends the game. Positions go through the letterbox onto the GUI layer.
class SdlInput : public Subsystem {
 public:
  SdlInput(World& world, Renderer& renderer);
  void frame_begin(World& world) override;
  // One event, as the pump would hand it on (tests feed events this way too).
  void handle(const SDL_Event& event);

  // The key code of an SDL key, -1 for keys the game does not use.
  static int key_code(std::int32_t sdl_key);

 private:
  void finger(const SDL_Event& e);
  int free_device() const;

  World& world_;
  Renderer& renderer_;
  bool mouse_down_ = false;
  std::array<std::int64_t, 4> finger_of_device_{};  // the finger holding each device
  std::array<bool, 4> finger_held_{};
};

}  // namespace rt
