/*
 * Turns one road of a piece's JSON into a triangle strip in world coordinates, walking the
 * segments in order while the angle and the texture coordinate carry over from one to the next.
 * Cross-sections are either computed from the segment directions and written back to the JSON, or
 * read from points stored there. A second call on an open road therefore builds from what the
 * first one stored, whereas a closed road is computed anew each time.
 */
#include "race/geometry/RoadBand.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "race/geometry/GroundMesh.h"
#include "race/geometry/PolygonTests.h"
#include "race/map/MapValues.h"

namespace race {

using nlohmann::json;

namespace {

struct P {
  double x, y;
};

// Exact at the quarter turns, so that a level road hangs its band exactly straight down.
P offset_at(double h, double angle_deg) {
  // The double fmod also brings negative angles into [0, 360), so -90 becomes 270 and meets its
  // exact case below.
  const double turn = std::fmod(std::fmod(angle_deg, 360.0) + 360.0, 360.0);
  if (turn == 0) return {h, 0};
  if (turn == 90) return {0, -h};
  if (turn == 180) return {-h, 0};
  if (turn == 270) return {0, h};
  const double a = angle_deg * std::numbers::pi / 180.0;
  return {h * std::cos(a), -h * std::sin(a)};
}

// Numbers after the first two of a point are ignored. An empty list passes, so the caller has to
// check the count itself.
std::vector<P> read_pairs(const json& list, const char* what) {
  std::vector<P> out;
  if (!list.is_array()) throw std::invalid_argument(std::string("road \"") + what + "\" is not a list");
  for (const auto& p : list) {
    if (!p.is_array() || p.size() < 2 || !p[0].is_number() || !p[1].is_number())
      throw std::invalid_argument(std::string("road \"") + what + "\" holds a point that is not [x, y]");
    out.push_back({p[0].get<double>(), p[1].get<double>()});
  }
  return out;
}

P piece_position(const json& data) {
  auto origin = map_pos(data.value("origin_pos", json()));
  auto local = map_pos(data.value("local_pos", json()));
  if (!origin || !local) throw std::invalid_argument("piece record needs \"origin_pos\" and \"local_pos\"");
  return {origin->x + local->x, origin->y + local->y};
}

}  // namespace

Mesh set_road_buff(BuilderPiece& piece, std::size_t k, const PictureFrame& picture) {
  json& roads = piece.data["_roads"];
  if (!roads.is_array() || k >= roads.size()) throw std::invalid_argument("no road " + std::to_string(k));
  json& road = roads[k];
  const bool closed = map_flag(road, "closed");
  const std::vector<P> points = read_pairs(road.value("points", json::array()), "points");
  if (points.size() < 2) throw std::invalid_argument("a road needs at least two points");
  // Emptying the list is what selects computing below; an open road keeps its stored points.
  if (closed || !road.contains("detail_points")) road["detail_points"] = json::array();
  const bool computing = road["detail_points"].empty();
  const std::size_t segments = closed ? points.size() : points.size() - 1;
  std::vector<P> details;
  if (!computing) {
    details = read_pairs(road["detail_points"], "detail_points");
    // One cross-section of two points stands at each segment end: an open road of 3 points has 2
    // segments and needs 6 detail points. Surplus ones are not used.
    if (details.size() < 2 * (segments + 1))
      throw std::invalid_argument("\"detail_points\" holds " + std::to_string(details.size()) +
                                  " points, the road needs " + std::to_string(2 * (segments + 1)));
  }

  const P wp = piece_position(piece.data);
  const double h = picture.height;
  // The angle of the first cross-section. A closed road takes it from the segment that leads from
  // the last point back to the first, so the band meets itself at the seam; an open one starts
  // with 90, which puts the inner point straight below.
  double a =
      closed ? point_direction(points[0].x, points[0].y, points.back().x, points.back().y) - 90.0 : 90.0;
  double u = picture.left;
  Mesh mesh;
  mesh.reserve(4 * segments);
  json& detail_out = road["detail_points"];
  for (std::size_t s = 0; s < segments; ++s) {
    const P from = points[s], to = points[(s + 1) % points.size()];
    P p1{wp.x + from.x, wp.y + from.y}, p3{wp.x + to.x, wp.y + to.y}, p2, p4;
    if (computing) {
      // The start edge must use the angle before it is updated: it is the previous segment's end
      // edge, so neighbouring segments share their inner point. For a level road running right the
      // new angle is 90, the offset is (0, -h), and subtracting it puts the inner point h lower on
      // screen.
      const P l = offset_at(h, a);
      a = point_direction(p1.x, p1.y, p3.x, p3.y) + 90.0;
      const P r = offset_at(h, a);
      p2 = {p1.x - l.x, p1.y - l.y};
      p4 = {p3.x - r.x, p3.y - r.y};
      // Detail points are kept relative to the piece, as the road's points are, so they still fit
      // after the piece has moved.
      detail_out.push_back(json::array({p1.x - wp.x, p1.y - wp.y}));
      detail_out.push_back(json::array({p2.x - wp.x, p2.y - wp.y}));
      // Each segment stores only its start, so the last one adds its end as well, giving the 2 *
      // (segments + 1) points that the check above demands.
      if (s + 1 == segments) {
        detail_out.push_back(json::array({p3.x - wp.x, p3.y - wp.y}));
        detail_out.push_back(json::array({p4.x - wp.x, p4.y - wp.y}));
      }
    } else {
      const auto at = [&](std::size_t i) { return P{wp.x + details[i].x, wp.y + details[i].y}; };
      p1 = at(2 * s), p2 = at(2 * s + 1), p3 = at(2 * s + 2), p4 = at(2 * s + 3);
    }
    // The length runs between the middles of the two cross-sections and is counted in picture
    // widths: 128 px with a width of 64 and right at 1 advances u by 2.
    const double len =
        std::hypot((p3.x + p4.x) / 2 - (p1.x + p2.x) / 2, (p3.y + p4.y) / 2 - (p1.y + p2.y) / 2) /
        picture.width;
    const double u_end = u + picture.right * len;
    mesh.push_back(tinted_vertex(piece, p1.x, p1.y, u, picture.top));
    mesh.push_back(tinted_vertex(piece, p2.x, p2.y, u, picture.bottom));
    mesh.push_back(tinted_vertex(piece, p3.x, p3.y, u_end, picture.top));
    mesh.push_back(tinted_vertex(piece, p4.x, p4.y, u_end, picture.bottom));
    u = u_end;
  }
  return mesh;
}

}  // namespace race
