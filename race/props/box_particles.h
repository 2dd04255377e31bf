#pragma once
#include <string_view>
#include <vector>

namespace race {

// One debris piece of a breaking prop: its picture (the number in "spr_debris_N"), where it starts from the prop's centre,
// and how far it is turned back from the prop's rotation (degrees).
struct PieceRow {
  int sprite;
  double dx, dy;
  double rotation;
};

// The pieces a box of this picture (by its name) breaks into; none for a picture that has no
// pieces drawn.
const std::vector<PieceRow>& get_box_particles(std::string_view box_picture);

}  // namespace race
