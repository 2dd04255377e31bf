#pragma once

namespace race {

// One debris piece of a breaking prop or a wrecked car: its picture (the number in
// "spr_debris_N"), where it starts from the prop's centre, and its turn in degrees.
struct PieceRow {
  int sprite;
  double dx, dy;
  double rotation;
};

}  // namespace race
