#pragma once
// The solid props a car meets on a track, as the track drives build them from the map's records:
// the two springboards and the parked cars in their wrecked shape (as the player's wheels leave
// them). Convex polygons in the prop's own frame, y downward, about the picture's centre.
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace support {

using PropPolygon = std::vector<std::pair<double, double>>;

// The shapes of an object record's prop, or nullptr when the car drives through it.
inline const std::vector<PropPolygon>* solid_prop_shapes(const nlohmann::json& record) {
  static const std::vector<PropPolygon> kSpringboard = {{{-171, 55}, {-150, 45}, {-85, 39}, {172, 55}},
                                                        {{90, -35}, {114, -56}, {172, -56}},
                                                        {{45, -7}, {90, -35}, {172, -56}},
                                                        {{4, 12}, {45, -7}, {172, -56}, {172, 55}},
                                                        {{172, 55}, {-85, 39}, {-37, 27}},
                                                        {{172, 55}, {-37, 27}, {4, 12}}};
  static const std::vector<PropPolygon> kSpringboardBackward = {{{-172, -56}, {-115, -56}, {-80, -28}},
                                                                {{-172, -56}, {-80, -28}, {-44, -6}},
                                                                {{-172, -56}, {-44, -6}, {-11, 10}, {-172, 55}},
                                                                {{114, 43}, {149, 45}, {172, 55}},
                                                                {{78, 37}, {114, 43}, {172, 55}, {-172, 55}},
                                                                {{-172, 55}, {-11, 10}, {32, 26}},
                                                                {{-172, 55}, {32, 26}, {78, 37}}};
  static const std::map<std::string, std::vector<PropPolygon>> kWrecks = {
      {"spr_orange_car_destroy_full",
       {{{-51, 23}, {-27, 6}, {16, 12}},
        {{-51, 23}, {16, 12}, {67, 10}, {-85, 29}},
        {{-85, 29}, {67, 10}, {94, 7}, {147, 32}, {147, 52}},
        {{-150, 25}, {-129, 18}, {-85, 29}},
        {{-150, 25}, {-85, 29}, {147, 52}, {123, 66}, {-165, 65}}}},
      {"spr_purple_car_full", {{{-125, 62}, {-97, 0}, {113, -2}, {113, 62}}}}};
  const std::string name = record.value("obj_index", "");
  if (name == "obj_sp_springboard") return &kSpringboard;
  if (name == "obj_sp_springboard_backward") return &kSpringboardBackward;
  if (name == "obj_sp_car") return &kWrecks.at(record.value("sprite", "spr_orange_car_destroy_full"));
  return nullptr;
}

}  // namespace support
