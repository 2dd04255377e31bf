#include "frame/screens/room_goto.h"

#include <string>

#include "frame/FrameState.h"
#include "frame/draw/image_cache.h"
#include "frame/instance_create.h"
#include "frame/screens/free_res.h"
#include "frame/screens/room_numbers.h"
#include "frame/screens/swap_room.h"
#include "runtime/core/World.h"

namespace frame {

void room_goto_ext(rt::World& world, int room, int transition_type, bool free) {
  // A change to a room the game does not have would leave the player in the transit room
  // for good; it is refused and the current screen stays.
  if (!world.room_def(room)) {
    world.log().line("room_goto_ext: no room " + std::to_string(room));
    return;
  }
  world.state<FrameState>().room_next_ = room;
  if (free && world.room() != room::free_res_room) {
    auto& carrier = instance_create<free_res>(world, 1, 1);
    carrier.rmm = room;
    carrier.type = transition_type;
    return;
  }
  if (free) FreeRes(world);
  world.goto_room(room);
  auto& swap = world.create<swap_room>(0, 0, -1);
  swap.type = transition_type;
  swap.user_event(0);
}

}  // namespace frame
