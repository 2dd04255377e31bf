#include "frame/sound/positional.h"

#include "frame/FrameState.h"
#include "frame/sound/sound.h"
#include "runtime/audio/AudioSetup.h"
#include "runtime/core/World.h"

namespace frame {

rt::AudioEmitter make_emitter(rt::World& world) { return rt::audio(world).make_emitter(); }

rt::AudioStream open_sound_stream(rt::World& world, std::string_view data_path) {
  return rt::open_stream(world, data_path);
}

long long snd_at(rt::World& world, rt::AudioEmitter& emitter, int sound, int loop, int priority) {
  const auto& s = world.state<FrameState>();
  if (s.sound == 0 || (sound == kBackgroundMusic && s.music == 0)) return kNoSound;
  const rt::VoiceId voice = emitter.play(sound, loop != 0, priority);
  return voice == rt::kNoVoice ? kNoSound : static_cast<long long>(voice);
}

void set_listener(rt::World& world, double x, double y) { rt::audio(world).set_listener(x, y); }

}  // namespace frame
