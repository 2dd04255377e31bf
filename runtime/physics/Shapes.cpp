/*
 * Builds Box2D shapes from fixture descriptions, or returns an error text when a description
 * cannot make a usable one. make_shape checks the shift and picks a maker by kind; the maker tests
 * the sizes or points in pixels, then converts to metres and fills the solver's shape. Polygons go
 * through convex_hull first and chains through the ordering functions, since the order of the
 * points decides which side of a chain is solid.
 */
#include "runtime/physics/Shapes.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace rt::shapes {

namespace {

using physics_units::kMinPointGap;
using physics_units::to_metres;

// Below this a polygon's mass and centroid are too small for the solver's single precision.
constexpr double kMinPolygonArea = 0.5;  // square pixels

// The shift is added in pixels at double precision and the narrowing to float comes last: x = 90
// with a shift of 30 gives 120 / 60 = 2 metres.
b2Vec2 metres(PhysicsVec p, PhysicsVec shift) {
  return {static_cast<float>(to_metres(p.x + shift.x)), static_cast<float>(to_metres(p.y + shift.y))};
}

bool finite(PhysicsVec p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Zero when the three points lie on one line or two of them coincide, which is how convex_hull
// drops both cases with one test.
double cross(PhysicsVec o, PhysicsVec a, PhysicsVec b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

MadeShape fail(std::string why) { return {nullptr, std::move(why)}; }

MadeShape make_circle(const FixtureDef& def, PhysicsVec shift) {
  // Written as !(radius > 0) so that NaN is refused too; infinity passes that test and needs its
  // own.
  if (!(def.radius() > 0) || !std::isfinite(def.radius()) || !finite(def.centre()))
    return fail("a circle needs a radius above 0");
  auto circle = std::make_unique<b2CircleShape>();
  circle->m_radius = static_cast<float>(to_metres(def.radius()));
  circle->m_p = metres(def.centre(), shift);
  return {std::move(circle), {}};
}

MadeShape make_box(const FixtureDef& def, PhysicsVec shift) {
  // The gap is held against the half sizes, so the smallest box accepted is 0.63 pixels across.
  // NaN fails the >= tests.
  if (!(def.half_width() >= kMinPointGap) || !(def.half_height() >= kMinPointGap) ||
      !std::isfinite(def.half_width()) || !std::isfinite(def.half_height()) || !finite(def.centre()))
    return fail("a box needs a width and a height");
  auto box = std::make_unique<b2PolygonShape>();
  box->SetAsBox(static_cast<float>(to_metres(def.half_width())),
                static_cast<float>(to_metres(def.half_height())), metres(def.centre(), shift), 0);
  return {std::move(box), {}};
}

MadeShape make_polygon(const FixtureDef& def, PhysicsVec shift) {
  auto hull = convex_hull(def.points());
  // Points on one line leave only two in the hull. Both sides of the area test are doubled, so the
  // limit is 1: the triangle (0,0), (1,0), (0,1) just passes.
  if (hull.size() < 3 || twice_signed_area(hull) < 2 * kMinPolygonArea)
    return fail("a polygon needs three points that are not on one line");
  std::vector<b2Vec2> vertices;
  for (const auto& p : hull) vertices.push_back(metres(p, shift));
  auto polygon = std::make_unique<b2PolygonShape>();
  polygon->Set(vertices.data(), static_cast<int>(vertices.size()));
  return {std::move(polygon), {}};
}

MadeShape make_chain(const FixtureDef& def, PhysicsVec shift) {
  std::vector<PhysicsVec> points = def.points();
  const bool closed = def.kind() == ShapeKind::closed_chain;
  // An outline that repeats its first point at the end is closed already.
  if (closed && points.size() > 1 &&
      std::hypot(points.front().x - points.back().x, points.front().y - points.back().y) < kMinPointGap)
    points.pop_back();
  // Counted after a repeated end point has gone, so a triangle written as four points counts as
  // three.
  if (points.size() < (closed ? 3u : 2u))
    return fail(closed ? "a closed chain needs three points" : "a chain needs two points");
  points = closed ? solid_from_outside(std::move(points)) : solid_from_above(std::move(points));
  std::vector<b2Vec2> vertices;
  for (const auto& p : points) vertices.push_back(metres(p, shift));
  auto chain = std::make_unique<b2ChainShape>();
  if (closed) {
    // CreateLoop joins the last vertex to the first itself, so the outline must not repeat its
    // first point.
    chain->CreateLoop(vertices.data(), static_cast<int>(vertices.size()));
  } else {
    // The ends continue straight on, so a wheel rolls off an end without catching on it.
    const b2Vec2 before = 2.0f * vertices[0] - vertices[1];
    // For the vertices (0,0) and (1,0) in metres, before is (-1,0) and after is (2,0).
    const b2Vec2 after = 2.0f * vertices.back() - vertices[vertices.size() - 2];
    chain->CreateChain(vertices.data(), static_cast<int>(vertices.size()), before, after);
  }
  return {std::move(chain), {}};
}

}  // namespace

double twice_signed_area(const std::vector<PhysicsVec>& outline) {
  double sum = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const auto& a = outline[i];
    // The index wraps to close the outline. The square (0,0), (10,0), (10,10), (0,10) sums to 200,
    // twice its area; an empty outline gives 0.
    const auto& b = outline[(i + 1) % outline.size()];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum;
}

// Sorts by x, then y, and sweeps once each way, dropping the middle of any three points that do
// not turn strictly in the hull's direction.
std::vector<PhysicsVec> convex_hull(std::vector<PhysicsVec> points) {
  std::sort(points.begin(), points.end(),
            [](PhysicsVec a, PhysicsVec b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  if (points.size() < 3) return points;
  std::vector<PhysicsVec> hull(2 * points.size());
  std::size_t k = 0;
  for (const auto& p : points) {  // lower half
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  // Starts at the last point but one, as the last already ends the lower half; lower stops this
  // sweep from popping into that half.
  for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {  // upper half
    while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // The upper half ends on the starting point again, so that copy is cut off.
  hull.resize(k - 1);
  return hull;
}

// The solver's chain is solid on the right of each edge as seen in its own frame, where y grows
// down the screen: a left-to-right edge is solid from above, and an outline is solid from
// outside when it runs clockwise on screen.
std::vector<PhysicsVec> solid_from_outside(std::vector<PhysicsVec> outline) {
  if (twice_signed_area(outline) < 0) std::reverse(outline.begin(), outline.end());
  return outline;
}

std::vector<PhysicsVec> solid_from_above(std::vector<PhysicsVec> line) {
  // Only the two ends are compared, so bends between them do not matter and a line whose ends
  // share one x keeps its order.
  if (!line.empty() && line.back().x < line.front().x) std::reverse(line.begin(), line.end());
  return line;
}

MadeShape make_shape(const FixtureDef& def, PhysicsVec shift) {
  if (!finite(shift)) return fail("the shift is not a finite number");
  switch (def.kind()) {
    case ShapeKind::circle:
      return make_circle(def, shift);
    case ShapeKind::box:
      return make_box(def, shift);
    case ShapeKind::polygon:
      return make_polygon(def, shift);
    case ShapeKind::chain:
    case ShapeKind::closed_chain:
      return make_chain(def, shift);
    case ShapeKind::none:
      break;
  }
  return fail("the fixture has no shape");
}

}  // namespace rt::shapes
