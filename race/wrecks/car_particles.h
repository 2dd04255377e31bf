#pragma once
#include <span>

#include "race/props/PieceRow.h"

namespace race {

// The pieces a parked car of picture number `sprite` sheds when it is wrecked, placed about
// its position without its turn; none for a picture that has no list.
std::span<const PieceRow> get_car_particles(int sprite);

}  // namespace race
