/*
 * Finds a box's broken pieces from the picture it has when asked.
 */
#include "race/props/sp_box.h"

#include "race/props/box_particles.h"

namespace race {

std::span<const PieceRow> sp_box::pieces() const { return get_box_particles(picture); }

}  // namespace race
