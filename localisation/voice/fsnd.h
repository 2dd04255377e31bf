#pragma once
#include <string>

#include "frame/sound/positional.h"
#include "runtime/core/Instance.h"

namespace localisation {

// One voice-over clip of the current language (the English one where the language has none),
// played once; then it tells its creator and goes. The creator sets name, cb_obj and cb_ev (and
// pd to wait that many frames after the end) and runs user event 0. The creator gets user
// event cb_ev exactly once: when the clip ends, at once when no pack has it, and when playback
// stops moving for kStallSteps steps (it never started, or all sound is paused). A room change
// cuts the clip and tells nobody. With sound off the clip runs silent and still reports its end.
class fsnd : public rt::Instance {
 public:
  static constexpr int kPlay = 0;        // user event
  static constexpr int kNotifyTimer = 0;
  static constexpr int kStallSteps = 10;
  static constexpr int kPriority = 10;

  void on_create() override;
  void on_destroy() override;
  void on_timer(int timer) override;
  void on_step() override;
  void on_room_end() override;
  void on_user(int n) override;
  void on_draw() override {}

  std::string name;    // the clip, with or without an extension
  std::string f_name;  // the file playing
  rt::InstanceId cb_obj = rt::kNoInstance;
  int cb_ev = 0;
  int pd = 0;  // frames between the end and the notification

  int is_set = 0;      // 1 while playing and watched
  int is_playing = 0;  // 1 once the position has been seen above 0
  double pre_pos = 0;
  int kill = 0;  // steps in a row without the position moving
  long long playing() const { return sound_; }

 private:
  void start();
  void stop_clip();
  // Goes, then tells the creator.
  void end_and_notify();

  frame::SoundStream stream_;
  long long sound_ = -1;
};

}  // namespace localisation
