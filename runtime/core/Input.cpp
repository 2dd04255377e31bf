/*
 * Records what the sources report as held state plus one-frame edges. Touch and key calls set
 * both, begin_frame recomputes room positions with the new view, and end_frame wipes the edges and
 * the cleared marks but leaves held keys and touches alone.
 */
#include "runtime/core/Input.h"

namespace rt {

namespace {
bool valid_device(int d) { return d >= 0 && d < Input::kDevices; }
}  // namespace

void Input::place(TouchDevice& t, double gx, double gy) {
  t.gui_x = gx;
  t.gui_y = gy;
  t.room_x = view_.room_x_of(gx);
  t.room_y = view_.room_y_of(gy);
}

void Input::touch_press(int device, double gui_x, double gui_y) {
  if (!valid_device(device)) return;  // a fifth finger is ignored
  auto& t = devices_[device];
  t.down = true;
  t.pressed = true;
  place(t, gui_x, gui_y);
}

void Input::touch_move(int device, double gui_x, double gui_y) {
  if (!valid_device(device)) return;
  place(devices_[device], gui_x, gui_y);
}

void Input::touch_release(int device, double gui_x, double gui_y) {
  if (!valid_device(device)) return;
  auto& t = devices_[device];
  // A release with no touch held or begun this frame sets no edge. After a press and release
  // between two frames, down is false while pressed and released are both true.
  if (!t.down && !t.pressed) return;
  t.down = false;
  t.released = true;
  place(t, gui_x, gui_y);
}

void Input::key_press(int key) {
  if (!valid(key) || down_[key]) return;  // auto-repeat is not a new press
  down_[key] = true;
  pressed_[key] = true;
}

void Input::key_release(int key) {
  if (!valid(key) || !down_[key]) return;
  down_[key] = false;
  released_[key] = true;
}

void Input::right_press(double gui_x, double gui_y) {
  right_down_ = true;
  right_pressed_ = true;
  right_x_ = gui_x;
  right_y_ = gui_y;
}

void Input::right_release() { right_down_ = false; }

bool Input::any_key_pressed() const { return (pressed_ & ~cleared_).any(); }
bool Input::any_key_down() const { return (down_ & ~cleared_).any(); }

void Input::begin_frame(const View& view) {
  view_ = view;
  // A finger that rests on the screen still changes its room position when the camera moves.
  for (auto& t : devices_) place(t, t.gui_x, t.gui_y);
}

void Input::end_frame() {
  for (auto& t : devices_) t.pressed = t.released = false;
  pressed_.reset();
  released_.reset();
  // A key cleared while held reads as down again next frame, since clearing leaves down_ as it
  // was.
  cleared_.reset();
  left_cleared_ = false;
  right_pressed_ = false;
}

}  // namespace rt
