#pragma once
#include <vector>

namespace rt {

// A point of a path: where it is, and the speed there in percent of the follower's speed.
struct PathPoint {
  double x = 0, y = 0;
  double speed = 100;
};

// Ordered points joined into a line, open or closed (the last point joins the first), with
// straight joins or smooth ones that round every corner and keep the open ends in place.
// Positions are read by the fraction t of the length, 0 at the start and 1 at the end. A smooth
// closed path has no corner to start on, so it starts halfway along the edge into the first
// point.
class Path {
 public:
  Path() = default;
  explicit Path(std::vector<PathPoint> points, bool closed = false, bool smooth = false);

  void add_point(double x, double y, double speed = 100);
  void set_closed(bool closed);
  void set_smooth(bool smooth);
  void clear();

  const std::vector<PathPoint>& points() const { return points_; }
  bool closed() const { return closed_; }
  bool smooth() const { return smooth_; }
  bool empty() const { return points_.empty(); }

  double length() const { return cumulative_.empty() ? 0 : cumulative_.back(); }
  // The place and speed at t (clamped to 0..1); the origin for an empty path.
  PathPoint at(double t) const;

 private:
  void rebuild();
  std::vector<PathPoint> points_;
  bool closed_ = false;
  bool smooth_ = false;
  std::vector<PathPoint> line_;     // the points as travelled, corners rounded when smooth
  std::vector<double> cumulative_;  // length travelled at each point of line_
};

}  // namespace rt
