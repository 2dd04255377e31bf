#pragma once
#include <array>
#include <bitset>

#include "runtime/core/Keys.h"
#include "runtime/core/View.h"

namespace rt {

// One touch point. Device 0 is also the mouse's left button.
struct TouchDevice {
  bool down = false;
  bool pressed = false;   // began in this frame
  bool released = false;  // ended in this frame
  double gui_x = 0, gui_y = 0;    // screen-space (GUI layer) coordinates
  double room_x = 0, room_y = 0;  // through view 0's camera
};

// The input model: what sources (SDL, the test harness) report between frames, read by the
// game during the next frame. Edges ("pressed in this frame") last exactly one frame.
class Input {
 public:
  static constexpr int kDevices = 4;

  // Sources: positions are in GUI coordinates; room positions follow from view 0.
  void touch_press(int device, double gui_x, double gui_y);
  void touch_move(int device, double gui_x, double gui_y);
  void touch_release(int device, double gui_x, double gui_y);
  void key_press(int key);
  void key_release(int key);
  void right_press(double gui_x, double gui_y);
  void right_release();

  // The frame loop: room positions are refreshed at the start of a frame (the camera may have
  // moved) and edges are dropped at its end.
  void begin_frame(const View& view);
  void end_frame();

  // Readers.
  const TouchDevice& device(int d) const { return devices_[clamp_device(d)]; }
  bool key_pressed(int key) const { return valid(key) && pressed_[key] && !cleared_[key]; }
  bool key_down(int key) const { return valid(key) && down_[key] && !cleared_[key]; }
  bool key_released(int key) const { return valid(key) && released_[key] && !cleared_[key]; }
  bool back_pressed() const { return key_pressed(key::back); }
  bool any_key_pressed() const;
  bool any_key_down() const;

  // The mouse's left button as the platform reports it, until the game clears it this frame.
  bool left_pressed() const { return !left_cleared_ && devices_[0].pressed; }
  bool left_down() const { return !left_cleared_ && devices_[0].down; }
  bool left_released() const { return !left_cleared_ && devices_[0].released; }
  bool right_pressed() const { return right_pressed_; }
  bool right_down() const { return right_down_; }
  double right_gui_x() const { return right_x_; }
  double right_gui_y() const { return right_y_; }

  // Clearing hides a state from the rest of this frame (the touch dispatcher takes the left
  // button and the back key for itself).
  void clear_left_button() { left_cleared_ = true; }
  void clear_key(int key) {
    if (valid(key)) cleared_[key] = true;
  }

 private:
  static bool valid(int key) { return key >= 0 && key < key::count; }
  static int clamp_device(int d) { return d < 0 ? 0 : (d >= kDevices ? kDevices - 1 : d); }
  void place(TouchDevice& t, double gx, double gy);

  std::array<TouchDevice, kDevices> devices_{};
  std::bitset<key::count> down_, pressed_, released_, cleared_;
  bool left_cleared_ = false;
  bool right_down_ = false, right_pressed_ = false;
  double right_x_ = 0, right_y_ = 0;
  View view_{};
};

}  // namespace rt
