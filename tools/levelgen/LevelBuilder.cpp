/*
 * Turns a level source into the bytes of a map file. Builder walks the source from the root:
 * add_lists calls ground, decoration or object for each entry, and each of these calls add_lists
 * again for the lists nested in it. World positions are passed down as the origin of the children,
 * while meshes gather in one shared MapWriter. The tree must therefore be complete before the
 * writer is asked for the file's bytes. A text such as level.grounds[0].objects[2] is carried
 * along so that errors name their entry.
 */
#include "tools/levelgen/LevelBuilder.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "race/geometry/EarClipping.h"
#include "race/geometry/GroundMesh.h"
#include "race/geometry/RoadBand.h"
#include "race/map/MapFile.h"
#include "race/map/MapValues.h"
#include "race/map/MapWriter.h"

namespace levelgen {

using nlohmann::json;

namespace {

[[noreturn]] void fail(const std::string& where, const std::string& problem) {
  throw std::runtime_error(where + ": " + problem);
}

race::MapPos position_of(const json& entry, const std::string& where) {
  // A missing position becomes null and fails the same test as a malformed one, so there is no
  // default.
  const json& p = entry.value("position", json());
  if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
    fail(where, "\"position\" must be [x, y]");
  // Whole pixels, so that the stored world position is where the loader places the instance.
  return {std::round(p[0].get<double>()), std::round(p[1].get<double>())};
}

// A missing tint means white. Whatever is returned has passed blend_number, so callers may
// dereference its result without a test.
json tint_of(const json& entry, const std::string& where) {
  json tint = entry.value("tint", json::array({255, 255, 255}));
  if (!race::blend_number(tint)) fail(where, "\"tint\" must be [r, g, b] with 0..255 each");
  return tint;
}

double number_or(const json& entry, const char* key, double fallback, const std::string& where) {
  auto it = entry.find(key);
  if (it == entry.end()) return fallback;
  // Only an absent key gets the fallback; a present null or string is an error.
  if (!it->is_number()) fail(where, std::string("\"") + key + "\" must be a number");
  return it->get<double>();
}

// Serves one build only, because writer_ keeps collecting meshes. It refers to the texture table
// without owning it, so the table must outlive it.
class Builder {
 public:
  explicit Builder(const TextureTable& textures) : textures_(textures) {}

  json root(const json& source) {
    json out = {{"world_pos", race::pos_json({0, 0})}};
    add_lists(source, out, {0, 0}, "level");
    return out;
  }
  const race::MapWriter& writer() const { return writer_; }

 private:
  const TextureTable& textures_;
  race::MapWriter writer_;

  void add_lists(const json& src, json& out, race::MapPos origin, const std::string& where) {
    struct List {
      const char* source_key;
      const char* map_key;
      json (Builder::*build)(const json&, race::MapPos, const std::string&);
    };
    // Pairs each source key with its key in the map and its build method; note that decorations
    // are stored as sprites.
    static constexpr List kLists[] = {{"grounds", "grounds", &Builder::ground},
                                      {"decorations", "sprites", &Builder::decoration},
                                      {"objects", "objects", &Builder::object}};
    for (const List& list : kLists) {
      auto it = src.find(list.source_key);
      if (it == src.end()) continue;
      if (!it->is_array()) fail(where, std::string("\"") + list.source_key + "\" must be a list");
      // The reference into out stays valid through the loop, since the methods called there build
      // records of their own and do not touch out.
      json& records = out[list.map_key] = json::array();
      for (std::size_t i = 0; i < it->size(); ++i)
        records.push_back((this->*list.build)((*it)[i], origin,
                                              where + "." + list.source_key + "[" + std::to_string(i) + "]"));
    }
  }

  // Fills the fields shared by the three kinds of entry and hands back the world position, which
  // callers pass on as the origin of nested lists. A parent at (100, 50) and a local (20, -10)
  // give (120, 40).
  json common(const json& src, race::MapPos origin, race::MapPos& world, const std::string& where) {
    const race::MapPos local = position_of(src, where);
    world = {origin.x + local.x, origin.y + local.y};
    return {{"local_pos", race::pos_json(local)},
            {"world_pos", race::pos_json(world)},
            {"_depth", number_or(src, "depth", 0, where)}};
  }

  json ground(const json& src, race::MapPos origin, const std::string& where) {
    race::MapPos world;
    json rec = common(src, origin, world, where);
    const std::string texture = src.value("texture", "");
    const race::PictureFrame& frame = textures_.frame(texture);
    rec["spr_tex_name"] = texture;
    rec["blend"] = tint_of(src, where);

    const json& outline = src.value("outline", json());
    if (!outline.is_array() || outline.size() % 2 != 0 || outline.size() < 6)
      fail(where, "\"outline\" must be a flat x, y list of at least three points");
    std::vector<double> corners = outline.get<std::vector<double>>();
    // Stored before the triangulation, which uses up the corners it is given.
    rec["points"] = corners;
    std::vector<double> triangles;
    race::tr_point_to_tris(corners, triangles);
    // Two points, four numbers, are what a finished cut may leave; more means that it got stuck.
    if (corners.size() > 4)
      fail(where, std::to_string(corners.size() / 2) +
                      " outline corners could not be cut into triangles: is the outline clockwise and free "
                      "of crossings?");

    // The piece sits at the ground's own world position, while origin_pos holds that of the
    // enclosing entry.
    race::BuilderPiece piece;
    piece.x = world.x;
    piece.y = world.y;
    piece.blend = *race::blend_number(rec["blend"]);
    piece.data = {
        {"origin_pos", race::pos_json(origin)}, {"local_pos", rec["local_pos"]}, {"_roads", json::array()}};
    rec["vertex"] = writer_.add_mesh(race::tr_tris_to_trislist_buffer(piece, triangles, frame.width));

    const json& roads = src.value("roads", json::array());
    for (std::size_t k = 0; k < roads.size(); ++k) {
      const std::string at = where + ".roads[" + std::to_string(k) + "]";
      const std::string road_texture = roads[k].value("texture", "");
      json road = {{"spr_tex_name", road_texture},
                   {"points", roads[k].value("points", json::array())},
                   {"closed", roads[k].value("closed", false) ? 1 : 0}};
      if (roads[k].contains("detail_points")) road["detail_points"] = roads[k]["detail_points"];
      // set_road_buff gets only the piece and the index k, so the road has to be in the piece's
      // list before the call. Its mesh is then entered into the same record.
      piece.data["_roads"].push_back(road);
      try {
        const race::Mesh band = race::set_road_buff(piece, k, textures_.frame(road_texture));
        piece.data["_roads"][k]["vertex"] = writer_.add_mesh(band);
      } catch (const std::exception& e) {
        fail(at, e.what());
      }
    }
    // Copied only now, when each road has its vertex entry; a ground without roads gets no such
    // key.
    if (!roads.empty()) rec["_roads"] = piece.data["_roads"];

    // Either kind switches on phy_act together with one flag for the shape to use; none adds no
    // flag at all.
    const std::string collision = src.value("collision", "none");
    if (collision == "roads")
      rec.update({{"phy_act", 1}, {"phy_roads", 1}});
    else if (collision == "outline")
      rec.update({{"phy_act", 1}, {"phy_triangles", 1}});
    else if (collision != "none")
      fail(where, "\"collision\" must be \"roads\", \"outline\" or \"none\"");
    add_lists(src, rec, world, where);
    return rec;
  }

  json decoration(const json& src, race::MapPos origin, const std::string& where) {
    race::MapPos world;
    json rec = common(src, origin, world, where);
    const std::string picture = src.value("picture", "");
    if (picture.empty()) fail(where, "\"picture\" is missing");
    // Without a name the picture supplies one: tree.png becomes decor:tree.png.
    rec["global_name"] = src.value("name", "decor:" + picture);
    rec["path"] = picture;
    rec["angle"] = number_or(src, "angle", 0, where);
    rec["scale"] = number_or(src, "scale", 1, where);
    // Stored as the packed number here, whereas a ground record keeps the tint as a list.
    rec["blend"] = *race::blend_number(tint_of(src, where));
    add_lists(src, rec, world, where);
    return rec;
  }

  json object(const json& src, race::MapPos origin, const std::string& where) {
    race::MapPos world;
    json rec = common(src, origin, world, where);
    if (!src.value("obj_index", json()).is_string()) fail(where, "\"obj_index\" must name an object");
    // Other keys, such as angle or sprite, go into the record as they stand. The five named here
    // are left out because common and add_lists write them in the map's own form.
    for (const auto& [key, value] : src.items())
      if (key != "position" && key != "depth" && key != "grounds" && key != "decorations" && key != "objects")
        rec[key] = value;
    add_lists(src, rec, world, where);
    return rec;
  }
};

}  // namespace

std::vector<std::uint8_t> LevelBuilder::build(const json& source) const {
  if (!source.is_object()) throw std::runtime_error("the level source is not an object");
  // A new Builder for each call keeps the meshes of one level out of the next.
  Builder builder(textures_);
  const json root = builder.root(source);
  std::vector<std::uint8_t> bytes = builder.writer().file_bytes(root);
  // Reads the result back with the map reader, so a file it would refuse ends in an exception
  // instead of being returned.
  auto check = race::MapFile::parse(bytes, "the built map");
  if (!check) throw std::runtime_error(check.error);
  return bytes;
}

}  // namespace levelgen
