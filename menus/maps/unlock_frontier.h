#pragma once

namespace rt {
class World;
}

namespace menus {

// The furthest map open to play, from the progress key "maps_progress"; the first map of
// the first season when the key is missing or damaged.
struct Frontier {
  int season = 0, map = 0;
};
Frontier unlock_frontier(rt::World& world);

}  // namespace menus
