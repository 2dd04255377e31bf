/*
 * Fills the sound hooks of the world's FramePlatform with calls to the runtime's audio and leaves
 * the other hooks as they are.
 */
#include "frame/connect_runtime.h"

#include "frame/FramePlatform.h"
#include "runtime/audio/AudioSetup.h"
#include "runtime/core/World.h"

namespace frame {

namespace {

void connect_audio(rt::World& world, FramePlatform& p) {
  // The hooks keep this pointer, so they must not be called once the world is gone.
  rt::World* w = &world;
  p.play_sound = [w](int sound, bool loop, int priority) -> long long {
    rt::VoiceId voice = rt::audio(*w).play(sound, loop, priority);
    // Callers know a sound that did not start by -1, whatever value kNoVoice has.
    return voice == rt::kNoVoice ? -1 : static_cast<long long>(voice);
  };
  p.stop_sound = [w](int sound) { rt::audio(*w).stop_sound(sound); };
  p.stop_playing = [w](long long voice) { rt::audio(*w).stop(static_cast<rt::VoiceId>(voice)); };
  p.sound_playing = [w](int sound) { return rt::audio(*w).is_sound_playing(sound); };
}

}  // namespace

void connect_runtime(rt::World& world) {
  auto& p = world.state<FramePlatform>();
  connect_audio(world, p);
}

}  // namespace frame
