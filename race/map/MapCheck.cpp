/*
 * Walks a map's record tree depth first and stops at the first fault, which travels back up as
 * text carrying the path of the record at fault. The walk over the nested lists runs before the
 * two whole-map rules because both lean on it: the first-ground rule indexes a list the walk has
 * proved to be an array of objects, and the finish rule reads a flag the walk sets. Mesh ranges
 * are read with the same helper that MapFile uses to slice the blob, so both agree on what a range
 * is.
 */
#include "race/map/MapCheck.h"

#include "race/map/MapValues.h"
#include "race/map/MapVertex.h"
#include "race/map/MapWalk.h"

namespace race {

using nlohmann::json;

namespace {

using Fault = std::optional<std::string>;

std::string quoted(std::string_view key) {
  std::string out;
  out.reserve(key.size() + 2);
  out.push_back('"');
  out.append(key);
  out.push_back('"');
  return out;
}

// Serves one tree only, since finish_seen_ is never reset. An empty Fault means the check passed,
// so each check hands on the first non-empty one it gets.
class TreeChecker {
 public:
  explicit TreeChecker(std::uint64_t blob_size) : blob_size_(blob_size) {}

  Fault check_root(const json& root) {
    if (!root.is_object()) return "the JSON text is not an object";
    if (auto f = check_pos(root, "world_pos", "root")) return f;
    if (auto f = check_children(root, "root", 0)) return f;
    if (auto f = check_first_ground(root)) return f;
    if (!finish_seen_)
      return std::string("root: no \"obj_sp_finish\" object is placed, so the race could not end");
    return std::nullopt;
  }

 private:
  std::uint64_t blob_size_;
  // Set by check_object at any depth and read once the walk is over, so a finish nested inside a
  // ground counts as well.
  bool finish_seen_ = false;

  static Fault missing(const std::string& where, std::string_view key, std::string_view kind) {
    return where + ": " + quoted(key) + " is missing or not " + std::string(kind);
  }

  Fault check_pos(const json& rec, std::string_view key, const std::string& where) {
    auto it = rec.find(std::string(key));
    if (it == rec.end() || !map_pos(*it))
      return missing(where, key, "a position {\"_x\", \"_y\"} of finite numbers");
    return std::nullopt;
  }
  // map_number also refuses sizes above kMaxCoordinate, so a finite 2e9 is a fault here too.
  Fault check_number(const json& rec, std::string_view key, const std::string& where) {
    auto it = rec.find(std::string(key));
    if (it == rec.end() || !map_number(*it)) return missing(where, key, "a finite number");
    return std::nullopt;
  }
  Fault check_text(const json& rec, std::string_view key, const std::string& where) {
    auto it = rec.find(std::string(key));
    if (it == rec.end() || !it->is_string()) return missing(where, key, "a text");
    return std::nullopt;
  }
  Fault check_blend(const json& rec, const std::string& where) {
    auto it = rec.find("blend");
    if (it == rec.end() || !blend_number(*it))
      return missing(where, "blend", "a colour ([r, g, b] or a number)");
    return std::nullopt;
  }
  Fault check_optional_flag(const json& rec, std::string_view key, const std::string& where) {
    auto it = rec.find(std::string(key));
    if (it != rec.end() && !is_flag(*it))
      return where + ": " + quoted(key) + " is not a flag (number or boolean)";
    return std::nullopt;
  }

  Fault check_mesh(const json& rec, const std::string& where) {
    auto it = rec.find("vertex");
    if (it == rec.end()) return where + ": \"vertex\" is missing";
    auto range = mesh_range(*it);
    if (!range) return where + ": \"vertex\" is not [byte_count, byte_offset] of whole numbers";
    if (range->byte_count % kVertexBytes != 0)
      return where + ": \"vertex\" byte count " + std::to_string(range->byte_count) +
             " is not a whole number of vertices";
    // Compares against the bytes left after the offset, because offset plus count could wrap
    // around in 64 bits. The first test keeps that subtraction from going below zero. With a
    // 100-byte blob and offset 80, at most 20 bytes may follow; an empty mesh at offset 100 still
    // passes.
    if (range->byte_offset > blob_size_ || range->byte_count > blob_size_ - range->byte_offset)
      return where + ": \"vertex\" range [" + std::to_string(range->byte_count) + ", " +
             std::to_string(range->byte_offset) + "] lies outside the " + std::to_string(blob_size_) +
             "-byte vertex blob";
    return std::nullopt;
  }

  // Number of points of a flat list x0, y0, x1, y1, ...; none when it is not one.
  static std::optional<std::size_t> flat_points(const json& value) {
    // An empty list is well formed and gives 0 points, not none; minimum counts are left to the
    // callers.
    if (!value.is_array() || value.size() % 2 != 0) return std::nullopt;
    for (const auto& n : value)
      if (!map_number(n)) return std::nullopt;
    return value.size() / 2;
  }
  // Number of points of a list of [x, y]; none when it is not one.
  static std::optional<std::size_t> pair_points(const json& value) {
    if (!value.is_array()) return std::nullopt;
    // The size test must come before p[0] and p[1] are touched. Entries after the first two are
    // ignored.
    for (const auto& p : value)
      if (!p.is_array() || p.size() < 2 || !map_number(p[0]) || !map_number(p[1])) return std::nullopt;
    return value.size();
  }

  // The root is depth 0 and each record calls this for itself, lists or not, so a record 32 levels
  // down is refused even when it holds nothing. A missing list is fine. Paths drop the root's
  // name, giving for example grounds[0].objects[2].
  Fault check_children(const json& rec, const std::string& where, int depth) {
    if (depth >= kMaxRecordNesting)
      return where + ": records nest deeper than " + std::to_string(kMaxRecordNesting) + " levels";
    static constexpr const char* kLists[] = {"grounds", "sprites", "objects"};
    for (const char* list : kLists) {
      auto it = rec.find(list);
      if (it == rec.end()) continue;
      if (!it->is_array()) return where + ": " + quoted(list) + " is not an array";
      for (std::size_t i = 0; i < it->size(); ++i) {
        const json& child = (*it)[i];
        const std::string at =
            (depth == 0 ? std::string() : where + ".") + list + "[" + std::to_string(i) + "]";
        if (!child.is_object()) return at + ": is not an object";
        if (auto f = check_common(child, at)) return f;
        Fault f;
        bool spawns = true;
        // The first letter alone picks the check, which works while the names in kLists start
        // differently.
        if (list[0] == 'g')
          f = check_ground(child, at);
        else if (list[0] == 's')
          f = check_sprite(child, at);
        else
          f = check_object(child, at, spawns);
        if (f) return f;
        // Records below a skipped object are not visited: faults there go unreported and a finish
        // line there does not count.
        if (!spawns) continue;
        if (auto nested = check_children(child, at, depth + 1)) return nested;
      }
    }
    return std::nullopt;
  }

  Fault check_common(const json& rec, const std::string& where) {
    if (auto f = check_pos(rec, "local_pos", where)) return f;
    if (auto f = check_number(rec, "_depth", where)) return f;
    return check_pos(rec, "world_pos", where);
  }

  Fault check_ground(const json& g, const std::string& where) {
    if (auto f = check_text(g, "spr_tex_name", where)) return f;
    if (auto f = check_blend(g, where)) return f;
    if (auto f = check_mesh(g, where)) return f;
    std::optional<std::size_t> outline;
    if (auto it = g.find("points"); it != g.end()) {
      outline = flat_points(*it);
      if (!outline) return where + ": \"points\" is not a flat list of x, y numbers";
    }
    for (const char* flag : {"phy_act", "phy_triangles", "phy_roads"})
      if (auto f = check_optional_flag(g, flag, where)) return f;
    const bool collides = map_flag(g, "phy_act");
    // The outline wins over the roads, but only when "points" is present. With all three flags set
    // and an outline given, roads may have any number of points; with the outline missing, the
    // same flags make the ground collide by its roads, and each road then needs at least two.
    const bool by_outline = collides && map_flag(g, "phy_triangles") && outline.has_value();
    if (by_outline && *outline < 3)
      return where + ": collides along its outline but \"points\" has fewer than 3 points";
    const bool by_roads = collides && !by_outline && map_flag(g, "phy_roads");
    auto roads = g.find("_roads");
    // Roads are optional even for a ground that collides along them.
    if (roads == g.end()) return std::nullopt;
    if (!roads->is_array()) return where + ": \"_roads\" is not an array";
    for (std::size_t k = 0; k < roads->size(); ++k)
      if (auto f = check_road((*roads)[k], where + "._roads[" + std::to_string(k) + "]", by_roads)) return f;
    return std::nullopt;
  }

  Fault check_road(const json& r, const std::string& where, bool collides) {
    if (!r.is_object()) return where + ": is not an object";
    if (auto f = check_text(r, "spr_tex_name", where)) return f;
    if (auto f = check_mesh(r, where)) return f;
    if (auto f = check_optional_flag(r, "closed", where)) return f;
    std::optional<std::size_t> points;
    if (auto it = r.find("points"); it != r.end()) {
      points = pair_points(*it);
      if (!points) return where + ": \"points\" is not a list of [x, y] numbers";
    }
    // A missing "points" counts as 0 and fails here, which is why the closed-road test below can
    // dereference it without asking again.
    if (collides && points.value_or(0) < 2)
      return where + ": the ground collides along its roads but this road has fewer than 2 \"points\"";
    // A closed chain needs a third point to enclose anything; the physics would refuse it.
    if (collides && map_flag(r, "closed") && *points < 3)
      return where + ": the ground collides along its roads but this closed road has fewer than 3 \"points\"";
    // Only the shape matters here; no minimum count applies, whether or not the road collides.
    if (auto it = r.find("detail_points"); it != r.end() && !pair_points(*it))
      return where + ": \"detail_points\" is not a list of [x, y] numbers";
    return std::nullopt;
  }

  Fault check_sprite(const json& s, const std::string& where) {
    if (auto f = check_text(s, "global_name", where)) return f;
    if (auto f = check_text(s, "path", where)) return f;
    if (auto f = check_number(s, "angle", where)) return f;
    if (auto f = check_blend(s, where)) return f;
    return check_number(s, "scale", where);
  }

  Fault check_object(const json& o, const std::string& where, bool& spawns) {
    // Must pass before the lookup below, since a const json must not be indexed with an absent key
    // and get_ref throws on anything but a string.
    if (auto f = check_text(o, "obj_index", where)) return f;
    const auto& name = o["obj_index"].get_ref<const std::string&>();
    spawns = !is_skipped_object(name);
    // A skipped object needs nothing beyond its name and the common keys, so its angle and sprite
    // are not looked at.
    if (!spawns) return std::nullopt;
    if (name == "obj_sp_finish") finish_seen_ = true;
    if (auto it = o.find("angle"); it != o.end() && !map_number(*it))
      return where + ": \"angle\" is not a finite number";
    // The angle is optional for other objects, but these two must have one.
    if (name == "obj_sp_springboard" || name == "obj_sp_springboard_backward")
      if (auto f = check_number(o, "angle", where)) return f;
    if (auto it = o.find("sprite"); it != o.end() && !it->is_string())
      return where + ": \"sprite\" is not a text";
    return std::nullopt;
  }

  Fault check_first_ground(const json& root) {
    auto grounds = root.find("grounds");
    if (grounds == root.end() || grounds->empty()) return std::string("root: \"grounds\" holds no ground");
    auto points = (*grounds)[0].find("points");
    // The list is flat, so 4 numbers make two points. This holds for the first ground even when it
    // does not collide, and it is stricter than check_ground, which accepts a ground without an
    // outline.
    if (points == (*grounds)[0].end() || points->size() < 4)
      return std::string("grounds[0]: \"points\" needs at least two points for the track's start wall");
    return std::nullopt;
  }
};

}  // namespace

std::optional<std::string> find_map_fault(const json& root, std::uint64_t blob_size) {
  return TreeChecker(blob_size).check_root(root);
}

}  // namespace race
