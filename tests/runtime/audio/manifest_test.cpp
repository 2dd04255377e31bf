/*
 * Feeds sound manifests through two stages: parsing, which drops malformed entries, and id
 * assignment, which numbers the entries that have only a name. Each stage reports its own
 * problems, so a failed count shows which one refused an entry.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "runtime/audio/SoundManifest.h"

namespace rt::test {
namespace {

TEST(SoundManifest, KeepsNumbersNumbersTheNamedAndDropsBadEntries) {
  auto manifest = nlohmann::json::parse(R"({"sounds": [
      {"number": 12, "name": "snd_background_music", "file": "sounds/music.ogg"},
      {"name": "snd_whoosh", "file": "sounds/whoosh.ogg"},
      {"number": 0, "name": "snd_coin", "file": "sounds/fx/coin.ogg"},
      {"number": 12, "name": "snd_again", "file": "sounds/again.ogg"},
      {"number": -1, "file": "sounds/negative.ogg"},
      {"number": 2.5, "file": "sounds/fraction.ogg"},
      {"number": 4},
      {"file": "sounds/anonymous.ogg"},
      "not an entry",
      {"name": "snd_pop", "file": "sounds/pop.ogg"}]})");
  std::vector<std::string> problems;
  AssetManifest parsed = parse_asset_manifest(manifest);
  auto sounds = assign_sound_ids(parsed.sounds, &problems);
  std::vector<std::pair<SoundId, std::string>> got;
  for (const auto& s : sounds) got.emplace_back(s.id, s.name + "=" + s.file);
  // Numbered entries come first in manifest order, and the second 12 loses to the first. The named
  // ones then continue from the largest number kept, 12, and get 13 and 14.
  EXPECT_EQ(got, (std::vector<std::pair<SoundId, std::string>>{{12, "snd_background_music=sounds/music.ogg"},
                                                               {0, "snd_coin=sounds/fx/coin.ogg"},
                                                               {13, "snd_whoosh=sounds/whoosh.ogg"},
                                                               {14, "snd_pop=sounds/pop.ogg"}}));
  EXPECT_TRUE(problems.empty());
  // The six are the repeated 12, the negative and the fractional number, the entry with only a
  // number, the one with only a file, and the bare string.
  EXPECT_EQ(parsed.problems.size(), 6u);

  EXPECT_TRUE(parse_asset_manifest(nlohmann::json::object()).sounds.empty());
  // A missing list is simply empty, but a list of the wrong type counts as a problem.
  AssetManifest not_a_list = parse_asset_manifest(nlohmann::json::parse(R"({"sounds": 3})"));
  EXPECT_TRUE(not_a_list.sounds.empty());
  EXPECT_EQ(not_a_list.problems.size(), 1u);
  // A number in the range kept for sounds opened at run time is refused.
  auto huge = assign_sound_ids({{"snd_huge", 5000000, "sounds/h.ogg"}}, &problems);
  EXPECT_TRUE(huge.empty());
  EXPECT_EQ(problems.size(), 1u);
}

}  // namespace
}  // namespace rt::test
