#include "frame/screens/plain_room.h"

#include <utility>

namespace frame {

rt::RoomDef plain_room(int id, const char* name) {
  rt::RoomDef r;
  r.id = id;
  r.name = name;
  r.speed = 0;  // keep the frame rate now in use
  return r;
}

void add_plain_room(rt::World& world, int id, const char* name, std::function<void(rt::World&)> creation) {
  rt::RoomDef r = plain_room(id, name);
  r.creation = std::move(creation);
  world.add_room(std::move(r));
}

}  // namespace frame
