#pragma once
#include <optional>

namespace race {

// How far down (pixels) the far row of a season's picture set starts, by the map number the
// set is chosen for (0 to 3, set 1 to 4). Summer's first map has its own hills and no offset.
std::optional<double> background_offset(int season, int map);

// The map number whose picture set a map uses: maps past the fourth borrow set 2, 3 or 4,
// drawn anew at every race (roll gives 0, 1 or 2).
int set_map_number(int map, long long roll);

}  // namespace race
