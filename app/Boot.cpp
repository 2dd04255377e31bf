#include "app/Boot.h"

#include "runtime/core/World.h"

namespace app {

bool boot(rt::World& world) {
  rt::RoomDef start;
  start.id = 11;
  start.name = "rm_start";
  world.add_room(start);
  world.start_in(start.id);
  return true;
}

}  // namespace app
