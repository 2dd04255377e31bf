/*
 * Feeds JSON text to the asset manifest parser and checks the records it keeps and the problems it
 * reports. A full list shows how each kind is read and what absent fields become; a table of
 * faulty sprite lists then shows that a bad entry costs only itself and yields one problem line.
 * The parser gets parsed JSON and needs no asset files, so the paths named here need not exist.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "runtime/assets/AssetManifest.h"

namespace rt {
namespace {

using json = nlohmann::json;

TEST(AssetManifest, ReadsEveryKindWithDefaults) {
  auto m = parse_asset_manifest(json::parse(R"({
    "sprites": [{"name": "spr_coin", "number": 126, "file": "sprites/coin.png", "frames": 4,
                 "xorig": 24, "yorig": 20, "bbox": [1, 2, 30, 40], "precise": true},
                {"name": "spr_plain", "file": "sprites/plain.png"}],
    "sounds": [{"number": 0, "name": "snd_coin", "file": "sounds/fx/coin.ogg"}],
    "fonts": [{"name": "fnt_default", "size": 28, "bold": true, "families": ["Noto Sans"]}],
    "skeletons": [{"name": "spr_driver_0", "number": 75, "file": "skeletons/driver_0.json"}],
    "shaders": [{"name": "shd_blur", "fragment": "shaders/blur.frag"}],
    "curves": [{"name": "curve_speed", "file": "curves/speed.json"}]
  })"));
  EXPECT_TRUE(m.problems.empty());
  ASSERT_EQ(m.sprites.size(), 2u);
  EXPECT_EQ(m.sprites[0].number, 126);
  EXPECT_EQ(m.sprites[0].frames, 4);
  EXPECT_EQ(m.sprites[0].bbox, (std::array<int, 4>{1, 2, 30, 40}));
  EXPECT_TRUE(m.sprites[0].precise);
  // An entry without a number is left without one instead of getting 0, which is a real number, as
  // snd_coin shows.
  EXPECT_FALSE(m.sprites[1].number);
  EXPECT_EQ(m.sprites[1].frames, 1);
  EXPECT_FALSE(m.sprites[1].xorig);
  EXPECT_EQ(m.sounds.at(0).file, "sounds/fx/coin.ogg");
  EXPECT_EQ(m.fonts.at(0).families, std::vector<std::string>{"Noto Sans"});
  EXPECT_TRUE(m.fonts.at(0).bold);
  EXPECT_EQ(m.skeletons.at(0).number, 75);
  EXPECT_EQ(m.shaders.at(0).vertex, "");
  EXPECT_EQ(m.curves.at(0).name, "curve_speed");
}

TEST(AssetManifest, BadEntriesAreDroppedOneByOneAndNamed) {
  struct Case {
    const char* sprites;  // the "sprites" list
    std::size_t kept;
    const char* problem;  // part of the one problem line, or "" for none
  };
  // 4294967422 is 2^32 + 126, which would wrap to an ordinary 126 in 32 bits, so the range has to
  // be checked before the value is narrowed. The same goes for 1e30, which fits no int. Where a
  // good entry stands beside a bad one, kept is 1: the first holder of a number wins, and a stray
  // 7 does not take its neighbour with it.
  const Case cases[] = {
      {R"([{"name": "a", "file": "a.png"}])", 1, ""},
      {R"([{"file": "a.png"}])", 0, "missing \"name\""},
      {R"([{"name": "a"}])", 0, "missing \"file\""},
      {R"([{"name": "a", "file": "../../etc/passwd"}])", 0, "leaves the data folder"},
      {R"([{"name": "a", "file": "/etc/passwd"}])", 0, "leaves the data folder"},
      {R"([{"name": "a", "file": "a.png", "frames": "two"}])", 0, "\"frames\" is not a number"},
      {R"([{"name": "a", "file": "a.png", "bbox": [1, 2]}])", 0, "\"bbox\""},
      {R"([{"name": "a", "number": 3, "file": "a.png"}, {"name": "b", "number": 3, "file": "b.png"}])", 1,
       "already taken"},
      {R"([{"name": "a", "number": -1, "file": "a.png"}])", 0, "negative"},
      {R"([{"name": "a", "number": 70000, "file": "a.png"}])", 0, "too large"},
      {R"([{"name": "a", "number": 4294967422, "file": "a.png"}])", 0, "\"number\" is out of range"},
      {R"([{"name": "a", "file": "a.png", "frames": 1e30}])", 0, "\"frames\" is out of range"},
      {R"([{"name": "a", "file": "a.png", "bbox": [0, 0, 1e30, 4]}])", 0, "\"bbox\""},
      {R"([7, {"name": "b", "file": "b.png"}])", 1, "not a record"},
      {R"({"name": "a"})", 0, "not a list"},
  };
  for (const Case& c : cases) {
    auto m = parse_asset_manifest(json::parse(std::string(R"({"sprites": )") + c.sprites + "}"));
    EXPECT_EQ(m.sprites.size(), c.kept) << c.sprites;
    if (*c.problem) {
      // Exactly one line is expected for each faulty list, and the check must stop the test here
      // because the next line reads problems[0].
      ASSERT_EQ(m.problems.size(), 1u) << c.sprites;
      EXPECT_NE(m.problems[0].find(c.problem), std::string::npos) << m.problems[0];
    } else {
      EXPECT_TRUE(m.problems.empty()) << c.sprites;
    }
  }
  // A root that is a list and not an object is reported as well.
  EXPECT_FALSE(parse_asset_manifest(json::array()).problems.empty());

  // Skeletons share the sprites' numbers, with the same limits.
  auto m = parse_asset_manifest(json::parse(R"({"skeletons": [
    {"name": "a", "number": 75, "file": "a.json"}, {"name": "b", "number": 75, "file": "b.json"},
    {"name": "c", "number": 2000000000, "file": "c.json"}]})"));
  // Entry a keeps 75, b is dropped for repeating it and c for a number above the limit, which
  // makes the two problems.
  ASSERT_EQ(m.skeletons.size(), 1u);
  EXPECT_EQ(m.skeletons[0].name, "a");
  EXPECT_EQ(m.problems.size(), 2u);
}

}  // namespace
}  // namespace rt
