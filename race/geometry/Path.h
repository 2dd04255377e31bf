#pragma once
#include <vector>

namespace race {

// An ordered list of points, each with a speed value, walked by a position from 0 (the first
// point) to 1 (the last) in proportion to the length along straight segments.
class Path {
 public:
  struct Point {
    double x = 0, y = 0, speed = 1;
  };

  void clear() { points_.clear(); }
  void add_point(double x, double y, double speed) { points_.push_back({x, y, speed}); }
  const std::vector<Point>& points() const { return points_; }
  std::size_t size() const { return points_.size(); }

  double length() const;
  // The point at position t; positions outside 0..1 give the ends.
  Point at(double t) const;

 private:
  std::vector<Point> points_;
};

}  // namespace race
