#pragma once
#include <cstddef>

#include "race/geometry/BuilderPiece.h"
#include "race/map/MapVertex.h"

namespace race {

// The mesh (triangle strip) of road k of the piece's "_roads": a band hanging the picture's
// height below the road's surface line, four vertices per segment (surface start, inner start,
// surface end, inner end), u growing along the road. Fills the road's "detail_points" with the
// cross-sections, or builds from them when an open road already has some, so that the inner
// edge can be shaped by hand. Throws std::invalid_argument on a road it cannot build.
Mesh set_road_buff(BuilderPiece& piece, std::size_t k, const PictureFrame& picture);

}  // namespace race
