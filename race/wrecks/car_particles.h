#pragma once
#include <span>

namespace race {

// One loose piece of a wreck: its picture number, where it starts from the car's position
// (not turned with the car) and its turn in degrees.
struct PieceRow {
  int sprite;
  double x, y, rotation;
};

// The pieces a parked car of picture number `sprite` sheds when it is wrecked; none for a
// picture that has no list.
std::span<const PieceRow> get_car_particles(int sprite);

}  // namespace race
