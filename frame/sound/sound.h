#pragma once

namespace rt {
class World;
}

namespace frame {

inline constexpr int kBackgroundMusic = 12;
inline constexpr long long kNoSound = -1;

// Plays a sound by number under the player's switches: nothing while sound is off, and the
// background music (12) also needs music on. The playing instance, or kNoSound.
// queued: a started effect joins sound_session (ss_add).
long long snd(rt::World& world, int sound, int loop = 0, int priority = 10, bool queued = false);

bool sound_is_playing(rt::World& world, int sound);
void sound_stop(rt::World& world, int sound);
// Every sound at once, for a pause: paused sounds count as playing and resume where they were.
void sound_pause_all(rt::World& world);
void sound_resume_all(rt::World& world);
void sound_resume(rt::World& world, int sound);
bool sound_is_paused(rt::World& world, int sound);
void sound_stop_all(rt::World& world);

void ss_add(rt::World& world, long long playing);
void ss_stop(rt::World& world);

}  // namespace frame
