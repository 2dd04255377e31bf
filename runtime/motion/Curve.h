#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace rt {

// A designer-made curve: a value for every t from 0 to 1, through points placed by hand.
//
// File form:
//   {"interpolation": "linear" | "smooth",
//    "points": [{"t": 0, "value": 1}, {"t": 0.4, "value": 0.6}, {"t": 1, "value": 0.8}]}
// Points are in rising t, each t within 0..1. Before the first point the curve holds the first
// value, after the last point the last. "smooth" passes through every point without
// overshooting between them, so a curve that stays within a range keeps to it.
class Curve {
 public:
  struct Point {
    double t = 0;
    double value = 0;
  };
  Curve() : Curve({{0, 1}}, false) {}  // flat at 1
  Curve(std::vector<Point> points, bool smooth);

  // Empty with *error set for a form that is not a curve.
  static std::optional<Curve> parse(const nlohmann::json& json, std::string* error);

  double value(double t) const;
  const std::vector<Point>& points() const { return points_; }
  bool smooth() const { return smooth_; }

 private:
  std::vector<Point> points_;
  std::vector<double> slopes_;  // smooth only: the tangent at each point
  bool smooth_;
};

}  // namespace rt
