/*
 * Turns the given points into a polyline, line_, with the distance travelled to each of its points
 * in cumulative_, and reads positions from the two by binary search. Each change to the points or
 * flags rebuilds both arrays, which keeps them equal in length. Passing all points to the
 * constructor costs one rebuild, while adding them singly costs one each.
 */
#include "runtime/motion/Path.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

constexpr int kCornerSteps = 16;

PathPoint mix(const PathPoint& a, const PathPoint& b, double s) {
  return {a.x + (b.x - a.x) * s, a.y + (b.y - a.y) * s, a.speed + (b.speed - a.speed) * s};
}

// A rounded corner: the quadratic curve from the middle of the edge into the corner to the
// middle of the edge out of it, pulled towards the corner point.
void round_corner(const PathPoint& in, const PathPoint& corner, const PathPoint& out,
                  std::vector<PathPoint>& line) {
  const PathPoint from = mix(in, corner, 0.5), to = mix(corner, out, 0.5);
  for (int i = 0; i <= kCornerSteps; ++i) {
    const double s = static_cast<double>(i) / kCornerSteps;
    // Blending twice gives the quadratic curve, speed included. From (0,0) by corner (10,0) to
    // (10,10), s = 0.5 mixes (5,0) and (10,5) into (7.5,2.5).
    line.push_back(mix(mix(from, corner, s), mix(corner, to, s), s));
  }
}

}  // namespace

Path::Path(std::vector<PathPoint> points, bool closed, bool smooth)
    : points_(std::move(points)), closed_(closed), smooth_(smooth) {
  rebuild();
}

void Path::add_point(double x, double y, double speed) {
  points_.push_back({x, y, speed});
  rebuild();
}

void Path::set_closed(bool closed) {
  closed_ = closed;
  rebuild();
}

void Path::set_smooth(bool smooth) {
  smooth_ = smooth;
  rebuild();
}

void Path::clear() {
  points_.clear();
  rebuild();
}

void Path::rebuild() {
  line_.clear();
  const std::size_t n = points_.size();
  // Fewer than three points have no corner to round, so they are joined straight even when smooth.
  if (!smooth_ || n < 3) {
    line_ = points_;
    if (closed_ && n > 1) line_.push_back(points_.front());
  } else if (!closed_) {
    line_.push_back(points_.front());
    for (std::size_t i = 1; i + 1 < n; ++i) round_corner(points_[i - 1], points_[i], points_[i + 1], line_);
    line_.push_back(points_.back());
  } else {
    // Adding n before the remainder keeps the unsigned index from wrapping below zero: with n = 4,
    // the point before 0 is 3.
    for (std::size_t i = 0; i < n; ++i)
      round_corner(points_[(i + n - 1) % n], points_[i], points_[(i + 1) % n], line_);
    line_.push_back(line_.front());
  }
  cumulative_.assign(line_.size(), 0.0);
  for (std::size_t i = 1; i < line_.size(); ++i)
    cumulative_[i] =
        cumulative_[i - 1] + std::hypot(line_[i].x - line_[i - 1].x, line_[i].y - line_[i - 1].y);
}

PathPoint Path::at(double t) const {
  if (line_.empty()) return {};
  if (line_.size() == 1 || length() <= 0) return line_.front();
  // NaN is replaced first because clamp would let it through.
  const double along = std::clamp(std::isnan(t) ? 0.0 : t, 0.0, 1.0) * length();
  // cumulative_ starts at 0 and along is not negative, so the point found always has one before
  // it. Searching for the first point strictly beyond along also steps over repeated points, whose
  // spans have no length.
  auto after = std::upper_bound(cumulative_.begin(), cumulative_.end(), along);
  if (after == cumulative_.end()) return line_.back();
  const std::size_t i = static_cast<std::size_t>(after - cumulative_.begin());
  const double span = cumulative_[i] - cumulative_[i - 1];
  return mix(line_[i - 1], line_[i], span > 0 ? (along - cumulative_[i - 1]) / span : 0);
}

}  // namespace rt
