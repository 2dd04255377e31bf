/*
 * Builds a textured strip of ground, and on request a collision chain, from a line of heights. One
 * entry point walks a path and the other looks heights up in map_points at even x steps; both feed
 * a ColumnWriter from left to right. Each column adds a top vertex on the line and a bottom one a
 * picture height below. The chain is bound last, once its points are gathered.
 */
#include "race/geometry/PathStrips.h"

#include <cstdint>
#include <stdexcept>

#include "race/geometry/PolygonTests.h"
#include "runtime/physics/Physics.h"

namespace race {
namespace {

// Lays columns one after another: texture slices forward and mirrored back in eighths, and the
// shade that darkens a column lower than the one before it.
class ColumnWriter {
 public:
  // Emptying the mesh here means that a refresh which returns early leaves an empty mesh rather
  // than the previous one.
  ColumnWriter(StripPiece& piece, bool shade, bool with_chain, double chain_dy)
      : piece_(piece), shade_(shade), with_chain_(with_chain), chain_dy_(chain_dy) {
    piece_.vertex = Mesh();
    if (with_chain_) piece_.chain.clear();
  }

  // The mesh uses column_x and the chain sample_x, because a path sample may lie slightly past its
  // column.
  void column(double column_x, double sample_x, double sy) {
    if (with_chain_) piece_.chain.push_back({sample_x, sy + chain_dy_});
    double f = 1;
    if (shade_) {
      f = factor_;
      if (has_prev_) {
        const double dir = point_direction(prev_x_, prev_y_, column_x, sy);
        // Directions between 270 and 360 lead down to the right, and steeper is darker: a 45
        // degree drop is 315, so f = 1 - 45 / 100 = 0.55 and grey is 140. Level and rising ground
        // stays at full brightness.
        f = dir > 270 ? 1 - (360 - dir) / 100 : 1;
      }
      factor_ = f;
    }
    const auto grey = static_cast<std::uint8_t>(255 * f);
    const PictureFrame& pic = piece_.ground_sprite;
    const auto u = static_cast<float>(pic.left + (pic.right - pic.left) / 8 * slice_);
    const auto x = static_cast<float>(column_x);
    piece_.vertex->push_back(
        {x, static_cast<float>(sy), grey, grey, grey, 255, u, static_cast<float>(pic.top)});
    piece_.vertex->push_back(
        {x, static_cast<float>(sy + pic.height), grey, grey, grey, 255, u, static_cast<float>(pic.bottom)});
    slice_ += slice_step_;
    // Successive columns take slices 0, 1 .. 8, 7 .. 0, 1, so the picture turns back at its edges
    // instead of jumping from one side to the other.
    if (slice_ == 8 || slice_ == 0) slice_step_ = -slice_step_;
    has_prev_ = true;
    prev_x_ = column_x;
    prev_y_ = sy;
  }

 private:
  StripPiece& piece_;
  bool shade_, with_chain_;
  double chain_dy_;
  double factor_ = 1;
  bool has_prev_ = false;
  double prev_x_ = 0, prev_y_ = 0;
  int slice_ = 0, slice_step_ = 1;
};

// Binds the gathered chain to the piece's instance, replacing the one bound before.
void bind_chain(StripPiece& piece) {
  if (piece.instance == nullptr) return;
  if (piece.binded != rt::kNoFixture) rt::remove_fixture(*piece.instance, piece.binded);
  // Cleared at once, so that a chain with fewer than two usable points does not leave the removed
  // fixture's id behind.
  piece.binded = rt::kNoFixture;
  rt::FixtureDef def;
  def.set_chain(false);
  for (const auto& p : piece.chain) def.add_point(p[0], p[1]);  // a point too close to the last is left out
  def.density = 0;
  def.friction = 3.1;
  def.group = 1;
  if (def.points().size() >= 2) piece.binded = rt::bind_fixture(*piece.instance, def);
}

}  // namespace

void vertex_refresh_path_game(StripPiece& piece, bool shade, bool with_chain, double chain_dy) {
  ColumnWriter writer(piece, shade, with_chain, chain_dy);
  const Path& path = piece.path_road;
  if (path.size() == 0) return;
  const double length = path.length();
  double column_x = path.points().front().x;
  // A path without length gets a single column, as the step below would divide by zero.
  if (length <= 0) {
    const auto p = path.at(0);
    writer.column(column_x, p.x, p.y);
    if (with_chain) bind_chain(piece);
    return;
  }
  const double step = 1.0 / length;
  // Samples lie one unit of length apart and run about 1% past the end, where at() keeps giving
  // the last point. A length of 640 gives 647 samples.
  const auto samples = static_cast<std::size_t>(1.01 / step) + 1;
  for (std::size_t i = 0; i < samples; ++i) {
    const auto p = path.at(static_cast<double>(i) * step);
    // Waits for the path to reach the next column, so stretches that run back to the left add
    // nothing.
    if (p.x < column_x) continue;
    writer.column(column_x, p.x, p.y);
    column_x += 64;
  }
  if (with_chain) bind_chain(piece);
}

void vertex_refresh_path(StripPiece& piece, bool shade, bool with_chain, double chain_dy) {
  // Written as a negation so that NaN is refused as well as zero and negative steps.
  if (!(piece.step_x_coordinates > 0)) throw std::invalid_argument("step_x_coordinates must be positive");
  // Runs before the range and heights are read, so what it changes in them takes effect in this
  // refresh.
  if (piece.map_points_refresh) piece.map_points_refresh(piece);
  ColumnWriter writer(piece, shade, with_chain, chain_dy);
  if (piece.max_x + 1 < piece.min_x) return;
  // The extra 1 keeps a column that falls on max_x: 0 to 128 in steps of 64 gives 129 / 64 = 2,
  // plus 1, so columns at 0, 64 and 128.
  const auto columns =
      static_cast<std::size_t>((piece.max_x + 1 - piece.min_x) / piece.step_x_coordinates) + 1;
  for (std::size_t i = 0; i < columns; ++i) {
    const double x = piece.min_x + static_cast<double>(i) * piece.step_x_coordinates;
    if (x > piece.max_x + 1) break;
    auto it = piece.map_points.find(x);
    // An x without a recorded height gets no column, and the next column is shaded against the
    // last one written.
    if (it == piece.map_points.end()) continue;
    writer.column(x, x, it->second);
  }
  if (with_chain) bind_chain(piece);
}

}  // namespace race
