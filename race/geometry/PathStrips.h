#pragma once
#include "race/geometry/StripPiece.h"

namespace race {

// Rebuilds the piece's strip mesh in columns 64 px apart along its path, sampled one pixel at a
// time; with shade, downhill columns darken. With with_chain the chain points (sample x,
// y + chain_dy) are gathered as well and, when the piece has an instance, bound to it as one
// open chain (collision group 1, friction 3.1) kept in binded.
void vertex_refresh_path_game(StripPiece& piece, bool shade, bool with_chain = false, double chain_dy = 0);
// The same over the height table: columns at min_x, min_x + step, ... up to max_x + 1, skipping
// an x without a height. Throws std::invalid_argument on a step that is not positive.
void vertex_refresh_path(StripPiece& piece, bool shade, bool with_chain = false, double chain_dy = 0);

}  // namespace race
