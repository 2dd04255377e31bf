/*
 * Reads the first line of each built car file as JSON and checks the fields, the body outline and
 * the wheels. A record that is no object ends the test at once, as do wrong seat, corner or wheel
 * counts, while other wrong values are reported and the checks go on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "runtime/storage/Files.h"

namespace {

using nlohmann::json;

// A file that cannot be read gives a null value, which the caller's is_object assertion then
// catches.
json first_line_record(int i) {
  const auto file = std::filesystem::path(HILLHOP_BUILD_DATA_DIR) / "cars" / (std::to_string(i) + ".json");
  auto text = rt::read_text_file(file);
  EXPECT_TRUE(text) << file;
  if (!text) return {};
  return json::parse(rt::split_lines(*text).lines.at(0));
}

// The object check must come first, because looking up a key in a number or string throws.
bool is_stat(const json& s) {
  return s.is_object() && s["base"].is_number() && s["level"].is_number() && s["level_step"].is_number();
}

// Twice the signed area of the triangle o, a, b. For (0,0), (10,0), (10,10) it is 10 * 10 - 0 * 10
// = 100; swapping a and b gives -100, and three points in a line give 0.
double cross(const json& o, const json& a, const json& b) {
  return (a[0].get<double>() - o[0].get<double>()) * (b[1].get<double>() - o[1].get<double>()) -
         (a[1].get<double>() - o[1].get<double>()) * (b[0].get<double>() - o[0].get<double>());
}

// Every car record is complete on its first line, with a body the physics takes as one
// convex polygon, one or two wheels of which at least one is driven, and three driver seats.
TEST(CarRecords, AllFourteenAreCompleteOnTheirFirstLine) {
  for (int i = 0; i < 14; ++i) {
    const json car = first_line_record(i);
    SCOPED_TRACE("car " + std::to_string(i));
    ASSERT_TRUE(car.is_object());
    EXPECT_TRUE(car["skins"][0]["body"].is_string() && car["skins"][0]["wheels"].is_string());
    ASSERT_EQ(car["driver_pos"].size(), 3u);
    for (const json& d : car["driver_pos"]) EXPECT_TRUE(d["len"].is_number() && d["dir"].is_number());
    const json& f = car["fixture"];
    for (const char* key :
         {"density", "restitution", "collision_group", "linear_damping", "angular_damping", "_friction"})
      EXPECT_TRUE(f[key].is_number()) << key;
    const json& shape = f["shape"];
    ASSERT_GE(shape.size(), 3u);
    ASSERT_LE(shape.size(), 8u);
    // Each corner is tested with the two after it, wrapping round: with four points, k = 3 takes
    // points 3, 0 and 1. All results must be above 0, so an outline wound the other way fails, and
    // so does one with a repeated or straight-line corner.
    for (std::size_t k = 0; k < shape.size(); ++k)
      EXPECT_GT(cross(shape[k], shape[(k + 1) % shape.size()], shape[(k + 2) % shape.size()]), 0)
          << "corner " << k;
    for (const char* key :
         {"motor_torque", "motor_speed_forward", "motor_speed_backwards", "air_control_force", "whell_frict"})
      EXPECT_TRUE(is_stat(car[key])) << key;
    const json& wheels = car["whells"];
    ASSERT_TRUE(wheels.size() == 1 || wheels.size() == 2);
    int driven = 0;
    for (const json& w : wheels) {
      for (const char* key : {"radius", "density", "linear_damp", "angular_damp", "restitution", "active",
                              "frequency", "damping_ratio"})
        EXPECT_TRUE(w[key].is_number()) << key;
      EXPECT_EQ(w["pos"].size(), 2u);
      driven += w["active"].get<double>() > 0.5;
    }
    EXPECT_GE(driven, 1);
  }
}

}  // namespace
