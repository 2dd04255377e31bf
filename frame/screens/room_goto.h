#pragma once
#include "frame/screens/transition_kinds.h"

namespace rt {
class World;
}

namespace frame {

// The screen change nearly every screen uses. With free set, it passes through the transit
// room, where the run-time images are freed, then enters room with the transition.
void room_goto_ext(rt::World& world, int room, int transition_type, bool free);

}  // namespace frame
