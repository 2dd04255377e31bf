/*
 * Builds a curve from JSON or from a list of points and evaluates it at any t. The constructor
 * works out the tangents of a smooth curve once, and value() then finds the pair of points around
 * t and blends between them. Both divide by the gap between neighbouring points, so t must rise
 * strictly: parse enforces this, and direct callers of the constructor must keep to it.
 */
#include "runtime/motion/Curve.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace rt {

namespace {

// Tangents that keep a cubic through the points monotone between each pair (Fritsch-Carlson).
std::vector<double> monotone_slopes(const std::vector<Curve::Point>& p) {
  const std::size_t n = p.size();
  std::vector<double> secant(n > 1 ? n - 1 : 0), m(n, 0.0);
  for (std::size_t i = 0; i + 1 < n; ++i) secant[i] = (p[i + 1].value - p[i].value) / (p[i + 1].t - p[i].t);
  if (n < 2) return m;
  m[0] = secant[0];
  m[n - 1] = secant[n - 2];
  // An inner tangent is the mean of the slopes on either side, or 0 at a peak, a dip or beside a
  // flat stretch. Slopes 2 and 4 give 3; slopes 2 and -1 give 0.
  for (std::size_t i = 1; i + 1 < n; ++i)
    m[i] = secant[i - 1] * secant[i] <= 0 ? 0 : (secant[i - 1] + secant[i]) / 2;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    // Zero tangents at both ends keep a flat stretch flat, and skipping the rest avoids dividing
    // by a zero secant.
    if (secant[i] == 0) {
      m[i] = m[i + 1] = 0;
      continue;
    }
    const double a = m[i] / secant[i], b = m[i + 1] / secant[i];
    const double r = a * a + b * b;
    // Tangents too steep for their secant are scaled back to a radius of 3. With secant 1 and
    // tangents 3 and 4, r is 25 and k is 0.6, leaving 1.8 and 2.4. A later pair can only shrink
    // the shared tangent further, so earlier pairs stay within the limit.
    if (r > 9) {
      const double k = 3 / std::sqrt(r);
      m[i] = k * a * secant[i];
      m[i + 1] = k * b * secant[i];
    }
  }
  return m;
}

}  // namespace

Curve::Curve(std::vector<Point> points, bool smooth) : points_(std::move(points)), smooth_(smooth) {
  // At least one point must exist, since value() reads the front and back unchecked.
  if (points_.empty()) points_.push_back({0, 1});
  if (smooth_) slopes_ = monotone_slopes(points_);
}

std::optional<Curve> Curve::parse(const nlohmann::json& json, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<Curve> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (!json.is_object()) return fail("not an object");
  bool smooth = false;
  if (json.contains("interpolation")) {
    const auto& kind = json["interpolation"];
    if (kind == "smooth")
      smooth = true;
    else if (kind != "linear")
      return fail("interpolation is neither \"linear\" nor \"smooth\"");
  }
  if (!json.contains("points") || !json["points"].is_array() || json["points"].empty())
    return fail("no points");
  std::vector<Point> points;
  for (const auto& p : json["points"]) {
    if (!p.is_object() || !p.contains("t") || !p.contains("value") || !p["t"].is_number() ||
        !p["value"].is_number())
      return fail("a point needs a number t and a number value");
    Point point{p["t"].get<double>(), p["value"].get<double>()};
    if (!std::isfinite(point.t) || !std::isfinite(point.value) || point.t < 0 || point.t > 1)
      return fail("a point's t is outside 0..1");
    if (!points.empty() && point.t <= points.back().t) return fail("points are not in rising t");
    points.push_back(point);
  }
  return Curve(std::move(points), smooth);
}

double Curve::value(double t) const {
  if (!(t > points_.front().t)) return points_.front().value;  // also takes a NaN t
  if (t >= points_.back().t) return points_.back().value;
  // The returns above leave t strictly between the first and last points, so a point exists on
  // each side of it.
  auto after =
      std::upper_bound(points_.begin(), points_.end(), t, [](double v, const Point& p) { return v < p.t; });
  const std::size_t i = static_cast<std::size_t>(after - points_.begin()) - 1;
  const Point& a = points_[i];
  const Point& b = points_[i + 1];
  const double h = b.t - a.t;
  const double s = (t - a.t) / h;
  if (!smooth_) return a.value + (b.value - a.value) * s;
  const double s2 = s * s, s3 = s2 * s;
  // Cubic Hermite form: s = 0 gives a.value and s = 1 gives b.value. The tangents are per unit of
  // t, so h converts them to the 0..1 scale of s.
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * h * slopes_[i] + (-2 * s3 + 3 * s2) * b.value +
         (s3 - s2) * h * slopes_[i + 1];
}

}  // namespace rt
