/*
 * Plays a voice clip and reports its end by polling. User event kPlay runs start(), which finds
 * the file, opens the stream and sets is_set; on_step() then watches the playing position until it
 * falls back to 0 or stops moving. Either way leads to end_and_notify(), at once or through the
 * timer when pd is set.
 */
#include "localisation/voice/fsnd.h"

#include <cmath>

#include "frame/FrameState.h"
#include "frame/draw/Backend.h"
#include "frame/logging.h"
#include "localisation/voice/voice_clip.h"
#include "runtime/core/World.h"

namespace localisation {

namespace {

constexpr double kSamePosition = 0.00001;

double sound_gain(rt::World& world) { return world.state<frame::FrameState>().sound != 0 ? 1.0 : 0.0; }

}  // namespace

void fsnd::on_create() {
  name.clear();
  f_name.clear();
  cb_obj = rt::kNoInstance;
  cb_ev = 0;
  pd = 0;
  is_set = is_playing = kill = 0;
  pre_pos = 0;
}

void fsnd::on_destroy() { stop_clip(); }

void fsnd::on_room_end() { destroy(); }

void fsnd::on_user(int n) {
  if (n == kPlay) start();
}

void fsnd::start() {
  rt::World& w = world();
  f_name = find_voice_clip(w, name);
  if (f_name.empty()) return end_and_notify();
  stream_ = frame::SoundStream(w, f_name);
  frame::Backend& b = frame::backend(w);
  if (stream_) sound_ = b.play_sound(stream_.sound(), false, kPriority);
  if (sound_ >= 0) b.set_playing_gain(sound_, sound_gain(w));
  is_set = 1;
}

void fsnd::on_step() {
  if (is_set != 1) return;
  frame::Backend& b = frame::backend(world());
  // The sound switch holds for the whole clip, not only its start.
  if (sound_ >= 0) b.set_playing_gain(sound_, sound_gain(world()));
  const double p = sound_ >= 0 ? b.playing_position(sound_) : 0;
  // With no sound handle p stays 0 and equals pre_pos, so a clip that failed to start also counts
  // up to kStallSteps and the creator is not left waiting.
  if (std::abs(p - pre_pos) < kSamePosition) {
    if (++kill >= kStallSteps) {
      frame::sd(world(), "KIlll true");
      return end_and_notify();
    }
  } else {
    pre_pos = p;
    kill = 0;
  }
  if (p > 0) {
    is_playing = 1;
  } else if (is_playing == 1) {
    stop_clip();
    if (pd <= 0) return end_and_notify();
    // Turns the watch off during the pd wait; otherwise the stall count would reach its limit and
    // notify early.
    is_set = 0;
    timers[kNotifyTimer] = pd;
  }
}

void fsnd::on_timer(int timer) {
  if (timer == kNotifyTimer) end_and_notify();
}

void fsnd::stop_clip() {
  if (sound_ >= 0) frame::backend(world()).stop_playing(sound_);
  sound_ = -1;
  stream_.reset();
}

void fsnd::end_and_notify() {
  rt::World& w = world();
  // Copied before destroy(), and the creator is looked up by id afterwards, so one that has gone
  // is skipped.
  const rt::InstanceId target = cb_obj;
  const int event = cb_ev;
  is_set = 0;
  destroy();
  if (rt::Instance* creator = w.find(target)) creator->user_event(event);
}

}  // namespace localisation
