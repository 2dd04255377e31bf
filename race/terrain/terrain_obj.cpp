/*
 * Turns one map record into a fixed piece of ground: vertex buffers to draw and chain fixtures to
 * drive on. Creation only arms timer 0, and init runs when that fires. init_from_record then
 * builds the meshes before the collision, and both steps read `data` and write into it. The bounds
 * gathered while the meshes are frozen decide at draw time whether anything is submitted. At room
 * end a piece that is not persistent gives its fixtures and buffers back.
 */
#include "race/terrain/terrain_obj.h"

#include <algorithm>
#include <cstddef>

#include "race/map/MapValues.h"
#include "race/map/MapVertex.h"
#include "race/terrain/map_spawn.h"
#include "runtime/core/Keys.h"
#include "runtime/core/Launch.h"
#include "runtime/core/World.h"
#include "frame/draw/Backend.h"
#include "frame/draw/draw.h"
#include "runtime/physics/Physics.h"

namespace race {

using nlohmann::json;

namespace {

constexpr int kGroundGroup = 1;
constexpr int kTerrainIterations = 5;

// A record that yields no mesh bytes gives an empty buffer and leaves the bounds as they were, so
// it does not widen the area tested in on_draw.
rt::VertexBuffer frozen_mesh(rt::World& world, const json& record, terrain_obj::Bounds& bounds) {
  const auto bytes = spawning_mesh_bytes(world, record);
  if (bytes.empty()) return {};
  bounds.add(bytes);
  return frame::backend(world).make_vertex_buffer(std::as_bytes(bytes));
}

rt::FixtureDef static_chain(bool closed, int group) {
  rt::FixtureDef def;
  def.set_chain(closed);
  def.density = 0;
  def.group = group;
  return def;
}

// Points the solver would refuse (repeats, non-numbers) are left out of the chain.
void add_chain_point(rt::FixtureDef& def, const json& x, const json& y) {
  // A point is dropped whole when either coordinate is not a number, so an x is never paired with
  // the y of another point.
  const auto px = map_number(x), py = map_number(y);
  if (px && py) def.add_point(*px, *py);
}

}  // namespace

void tr_roads_to_static_fixture(terrain_obj& piece, json& roads, int group) {
  if (!roads.is_array()) return;
  for (json& road : roads) {
    if (!road.is_object()) continue;
    if (!road.contains("closed")) road["closed"] = 0;
    rt::FixtureDef def = static_chain(map_flag(road, "closed"), group);
    // Road points are nested [x, y] pairs, unlike the flat list that outline_chain reads. Entries
    // with fewer than two values are skipped, and values past the second are ignored.
    for (const json& p : road.value("points", json::array()))
      if (p.is_array() && p.size() >= 2) add_chain_point(def, p[0], p[1]);
    const rt::FixtureId id = rt::bind_fixture(piece, def);
    // Only ids that were really bound are kept, because release asks the physics to remove each
    // one in the list.
    if (id != rt::kNoFixture) piece.fixtures.push_back(id);
  }
}

void terrain_obj::on_create() {
  inited = 0;
  timers[0] = 1;
}

void terrain_obj::on_timer(int timer) {
  if (timer == 0) init();
}

bool terrain_obj::init_from_record() {
  // Without an object there is nothing to build from, so the piece removes itself before any mesh
  // or fixture is made.
  if (!data.is_object()) {
    destroy();
    return false;
  }
  build_meshes();
  fixtures.clear();
  build_collision();
  return true;
}

void terrain_obj::build_meshes() {
  rt::World& w = world();
  data["spr_tex"] = data.value("spr_tex_name", "");
  // The record's blend is replaced only when it can be read as a number; otherwise it stays as it
  // was.
  if (auto blend = blend_number(data.value("blend", json()))) data["blend"] = *blend;
  tex = frame::sprite_named(w, data["spr_tex"]);
  // The same bounds take in the ground mesh here and each road mesh below, so one test in on_draw
  // covers the whole piece.
  vertex = frozen_mesh(w, data, bounds);
  if (!data.contains("_roads") || !data["_roads"].is_array()) return;
  for (json& road : data["_roads"]) {
    if (!road.is_object()) continue;
    road["spr_tex_road"] = road.value("spr_tex_name", "");
    roads.push_back({frame::sprite_named(w, road["spr_tex_road"]), frozen_mesh(w, road, bounds)});
  }
}

void terrain_obj::build_collision() {
  // At most one source of collision is used. The outline comes first, so a record with both
  // phy_triangles and phy_roads set, and points present, gets no road chains.
  if (!map_flag(data, "phy_act")) return;
  if (map_flag(data, "phy_triangles") && data.contains("points")) {
    outline_chain();
  } else if (map_flag(data, "phy_roads") && data.contains("_roads") && data["_roads"].is_array() &&
             !data["_roads"].empty()) {
    tr_roads_to_static_fixture(*this, data["_roads"], kGroundGroup);
  } else {
    return;
  }
  if (auto* physics = rt::physics_world(world())) physics->set_iterations(kTerrainIterations);
  if (auto* body = rt::body_of(*this)) body->set_active(true);
}

void terrain_obj::outline_chain() {
  rt::FixtureDef def = static_chain(true, kGroundGroup);
  const json& points = data["points"];
  if (!points.is_array()) return;
  // The list is flat: x, y, x, y. Stopping at i + 1 drops an unpaired last number, so [0, 0, 100,
  // 0, 50] gives the points (0, 0) and (100, 0).
  for (std::size_t i = 0; i + 1 < points.size(); i += 2) add_chain_point(def, points[i], points[i + 1]);
  const rt::FixtureId id = rt::bind_fixture(*this, def);
  if (id != rt::kNoFixture) fixtures.push_back(id);
}

// The edges start inside out at plus and minus 1e300, so the first vertex sets all four. Vertices
// (10, 20) and (50, 5) give left 10, right 50, top 5 and bottom 20.
void terrain_obj::Bounds::add(std::span<const std::uint8_t> mesh) {
  for (const MapVertex& v : decode_vertices(mesh)) {
    left = std::min<double>(left, v.x);
    right = std::max<double>(right, v.x);
    top = std::min<double>(top, v.y);
    bottom = std::max<double>(bottom, v.y);
  }
}

// Touching edges count as meeting: with the camera at x 0 and 800 wide, a piece starting at 800 is
// drawn and one starting at 801 is not. Bounds that never took a vertex meet no ordinary view.
bool terrain_obj::Bounds::meets(const rt::View& v) const {
  return right >= v.camera_x && left <= v.camera_x + v.camera_w && bottom >= v.camera_y &&
         top <= v.camera_y + v.camera_h;
}

void terrain_obj::on_draw() {
  if (vertex.valid() && bounds.meets(world().view())) {
    // The built-in program draws these meshes exactly as the registry's repeating one would
    // (the same colour-times-texture, the textures wrap by themselves): one program less for
    // the driver to compile and to keep its variants of.
    frame::Backend& b = frame::backend(world());
    b.draw_vertex_buffer(vertex, rt::Primitive::triangle_list, tex, 0);
    for (const Road& road : roads) b.draw_vertex_buffer(road.v_buff, rt::Primitive::triangle_strip, road.tex, 0);
  }
  // This stands outside the view test, so holding shift on the desktop outlines the shapes even
  // when the meshes are skipped.
  if (world().state<rt::Launch>().os == rt::kOsDesktop && world().input().key_down(rt::key::shift))
    rt::debug_draw_shapes(*this, frame::c_red, [this](rt::PhysicsVec a, rt::PhysicsVec b, std::uint32_t rgb) {
      frame::draw_line(world(), a.x, a.y, b.x, b.y, rgb);
    });
}

void terrain_obj::on_room_end() {
  // This has to come before the list is emptied, since release walks the ids in it.
  if (!persistent) release();
  fixtures.clear();
  // Clearing alone would keep the vector's storage allocated.
  fixtures.shrink_to_fit();
}

void terrain_obj::release() {
  for (rt::FixtureId id : fixtures)
    if (!rt::remove_fixture(*this, id)) world().log().line("terrain: a collision shape was already gone");
  for (Road& road : roads) road.v_buff.reset();
  vertex.reset();
}

}  // namespace race
