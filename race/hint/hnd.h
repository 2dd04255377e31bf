#pragma once
#include <array>
#include <string>

#include "runtime/core/Instance.h"

namespace race {

// The cartoon hand that shows a child what to do: it presses in place ("click") or drags an
// object along a path and taps it at the end ("drug"). It runs itself on frame timers and
// destroys itself once faded.
class hnd : public rt::Instance {
 public:
  static constexpr int kPressTimer = 1;
  static constexpr int kPressedTimer = 2;
  static constexpr int kReleaseTimer = 3;
  static constexpr int kNoEvent = 20;  // names no handler

  void on_create() override;
  void on_destroy() override;
  void on_timer(int timer) override;
  void on_step() override;
  void on_user(int n) override;
  void on_path_end() override;
  void on_draw() override {}
  void on_gui_draw() override;

  // 0 the open hand, 1 the pressing hand.
  int shown_frame() const { return frame_; }

  std::string type = "click";
  rt::InstanceId callback_obj = rt::kNoInstance;
  int click_ev = kNoEvent, callback_ev = kNoEvent;
  bool has_end_point = false, has_two_point = false;
  std::array<double, 2> end_point{}, two_point{};
  rt::InstanceId drug_obj = rt::kNoInstance;
  int start_path_ev = kNoEvent;
  bool change_drug_depth = true;

 private:
  void press_step();
  void pressed();
  void release_step();
  void start_drag();
  void cancel_drag();
  void tell(rt::InstanceId who, int ev);
  void release_drug_obj();
  bool on_path_ = false;
  int frame_ = 0;
};

}  // namespace race
