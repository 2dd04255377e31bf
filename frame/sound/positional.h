#pragma once
#include <string_view>

#include "runtime/audio/AudioEmitter.h"
#include "runtime/audio/AudioStream.h"

namespace rt {
class World;
}

namespace frame {

// Sounds heard from a place in the room (a car's engine, its jump) and clips streamed from a
// data file (a car's horn). The caller owns what it gets: letting go of it stops its voices.
// Without an audio device both work and nothing is heard.
rt::AudioEmitter make_emitter(rt::World& world);
rt::AudioStream open_sound_stream(rt::World& world, std::string_view data_path);

// Plays a sound on an emitter under the player's switches, as snd does: nothing while sound is
// off. The playing voice, or kNoSound.
long long snd_at(rt::World& world, rt::AudioEmitter& emitter, int sound, int loop = 0, int priority = 10);

// Where the player hears from.
void set_listener(rt::World& world, double x, double y);

}  // namespace frame
