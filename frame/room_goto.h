#pragma once

namespace rt {
class World;
}

namespace frame {

// Transition kinds: 0 (and anything but 1 and -1) cross-fade, 1 slide with blur, -1 none.
inline constexpr int kCrossFade = 0;
inline constexpr int kSlide = 1;
inline constexpr int kNoTransition = -1;

// The screen change nearly every screen uses. With free set, it passes through the transit
// room, where the run-time images are freed, then enters room with the transition.
void room_goto_ext(rt::World& world, int room, int transition_type, bool free);

}  // namespace frame
