#pragma once
#include <functional>

#include "runtime/core/Room.h"
#include "runtime/core/World.h"

namespace frame {

// A room of the game's table at the game's own frame rate: the developer keys change the
// rate, so no room sets one of its own.
rt::RoomDef plain_room(int id, const char* name);

// Adds a plain room that `creation` builds each time it is entered.
void add_plain_room(rt::World& world, int id, const char* name, std::function<void(rt::World&)> creation);

// An instance of T that the room places before its creation code runs.
template <class T>
rt::Placement place(double x, double y, double depth) {
  return {
      [](rt::World& w, double px, double py, double d) -> rt::Instance& { return w.create<T>(px, py, d); }, x,
      y, depth};
}

}  // namespace frame
