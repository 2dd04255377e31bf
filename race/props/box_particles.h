#pragma once
#include <string_view>
#include <vector>

#include "race/props/PieceRow.h"

namespace race {

// The pieces a box of this picture (by its name) breaks into; none for a picture that has no
// pieces drawn.
const std::vector<PieceRow>& get_box_particles(std::string_view box_picture);

}  // namespace race
