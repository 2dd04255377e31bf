// Damaged, planted and hand-edited save files, each met by a game that has progress to lose.
#include <gtest/gtest.h>
#include <unistd.h>

#include <random>

#include "support/GameHarness.h"
#include "frame/stores/stores.h"
#include "platform/analytics_sdk.h"
#include "runtime/storage/ProtectedStore.h"
#include "runtime/storage/StoragePaths.h"

namespace frame::test {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// The expected values below depend on this count: a car index of 99 reads as 13, the last car, and
// a repaired cars_progress has 14 entries.
constexpr int kCars = 14;

// Two saves of progress: the older one (100 coins) becomes the previous copy, the newer one
// (200 coins, car 3) the current file.
void play_two_saves(support::GameHarness& g) {
  g.state().cars_count = kCars;
  load_progress(g.world());
  g.state().progress_map["money"] = 100;
  save_progress(g.world());
  g.state().progress_map["money"] = 200;
  g.state().progress_map["cur_car_ind"] = 3;
  save_progress(g.world());
}

// The next launch's progress, after which the game saves again and a third launch reads that.
json relaunch(support::GameHarness& g) {
  load_progress(g.world());
  // A copy, because the second load replaces the map in the state and the two are then compared.
  json seen = g.state().progress_map;
  save_progress(g.world());
  load_progress(g.world());
  EXPECT_EQ(g.state().progress_map, seen) << "the save after the damage must load back";
  return seen;
}

// The file must exist and be readable, as the result is used without a check.
std::string text_of(const fs::path& file) { return *rt::read_text_file(file); }

// One way to spoil the current progress file. The function gets its path and may leave something
// there that is no file at all; money tells which of the two saves must then load.
struct Damage {
  std::string what;
  std::function<void(const fs::path& progress)> apply;
  int money;  // 200: the current file still counts; 100: the previous copy loads
};

// Builds the damages from the text of an undamaged file, so that cuts and flips hit real content.
// The number of cases grows with the length of that text, and each runs in a game of its own.
std::vector<Damage> damages(const std::string& good) {
  std::vector<Damage> out;
  // The text is captured by value, since the functions run long after the strings built in the
  // loops are gone.
  auto put = [](std::string text) { return [text](const fs::path& f) { rt::write_text_file(f, text); }; };
  // A fixed seed gives the same noise on each run, so a failure can be repeated.
  std::mt19937 rng(7);
  std::string noise(good.size(), '\0');
  for (auto& c : noise) c = static_cast<char>(rng());
  out.push_back({"random bytes", put(noise), 100});
  out.push_back({"zero length", put(""), 100});
  // Covers each proper prefix, from nothing at all to the text without its last byte.
  for (std::size_t cut = 0; cut < good.size(); ++cut)
    out.push_back({"cut at " + std::to_string(cut), put(good.substr(0, cut)), 100});
  // Every third byte is hit, with the bit taken from the offset: 0, 3, 6, 9, 12, 15, 18, 21 flip
  // bits 0, 3, 6, 1, 4, 7, 2, 5, so each bit position gets its turn.
  for (std::size_t at = 0; at < good.size(); at += 3) {
    std::string flipped = good;
    flipped[at] = static_cast<char>(flipped[at] ^ (1 << (at % 8)));
    out.push_back({"bit flipped at " + std::to_string(at), put(flipped), 100});
  }
  // Blanks and line ends after the text, as an editor may add them, are no damage: the current
  // save still loads.
  out.push_back({"trailing newline", put(good + "\n"), 200});
  out.push_back({"trailing blanks and CR LF", put(good + "  \r\n\t\n"), 200});
  out.push_back({"a folder in its place", [](const fs::path& f) { fs::remove(f), fs::create_directory(f); }, 100});
  // Sealed properly, so the checksum cannot be what rejects it; the 100000 nested arrays must be
  // refused for their depth and not exhaust the stack.
  std::string deep = R"({"money":200,"deep":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
  out.push_back({"deep nesting, valid checksum", put(rt::protected_store::seal(deep)), 100});
  // Also sealed properly, with 2 MiB of padding, so that only its size speaks against it.
  std::string big = R"({"money":200,"pad":")" + std::string(2u << 20, 'x') + "\"}";
  out.push_back({"above the size limit", put(rt::protected_store::seal(big)), 100});
  out.push_back({"a link to a good store elsewhere",
                 [](const fs::path& f) {
                   // The target lies beside the save folder and is a valid store with 999 coins; a
                   // load that followed the link would show 999 instead of 100.
                   auto outside = f.parent_path().parent_path() / (f.parent_path().filename().string() + "-outside");
                   rt::write_text_file(outside, rt::protected_store::encode({{"money", 999}}));
                   fs::remove(f);
                   fs::create_symlink(outside, f);
                 },
                 100});
  return out;
}

TEST(DamagedStores, EachDamageLosesAtMostTheLastSaveAndTheNextSaveLoads) {
  std::string good;
  {
    support::GameHarness g;
    play_two_saves(g);
    // Taken from one game and later written into others, so the cases that expect 200 also need a
    // sealed text to load in another folder.
    good = text_of(g.h().save_dir() / "progress.map");
  }
  for (const auto& d : damages(good)) {
    SCOPED_TRACE(d.what);
    support::GameHarness g;
    play_two_saves(g);
    const auto file = g.h().save_dir() / "progress.map";
    d.apply(file);
    json seen = relaunch(g);
    EXPECT_EQ(seen["money"], d.money);
    // Falling back must leave traces: a log line and the damaged thing itself under a new name.
    // symlink_status looks at the entry and not at what it points to, so a link set aside counts
    // as well.
    if (d.money == 100) {
      EXPECT_TRUE(g.log().contains("loaded its previous good copy progress.map.prev"));
      EXPECT_TRUE(fs::exists(fs::symlink_status(g.h().save_dir() / "progress.map.damaged-1")));
    }
    // The save in relaunch must have put a real file here again, even where a folder or a link
    // stood.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
  }
}

TEST(DamagedStores, WrongTypesAndHugeNumbersReadRepairedAndAreSavedSo) {
  // The stored value, its key, and what must be read in its place. Numbers are cut or clamped
  // (12.7 to 12, 1e300 to 999999999, season 7 to 2), wrong types give the default, and a list that
  // is too short keeps its entries and is filled up with the default ones.
  struct Case {
    json stored;
    const char* key;
    json read;
  } cases[] = {
      {"lots", "money", 0},       {-5, "money", 0},        {12.7, "money", 12},
      {1e300, "money", 999999999}, {json::array(), "money", 0}, {99, "cur_car_ind", 13},
      {"x", "cars_progress", json({0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1})},
      {json({0, 0, 0}), "cars_progress", json({0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1})},
      {json({{"season", 7}, {"map", -1}}), "maps_progress", json({{"season", 2}, {"map", 0}})},
      {nullptr, "new_season", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.stored.dump());
    support::GameHarness g;
    play_two_saves(g);
    auto map = g.state().progress_map;
    map[c.key] = c.stored;
    // Written as a proper store, so the file passes as undamaged and only the one value is wrong;
    // the repair must happen per value, without falling back to the previous copy.
    rt::protected_store::save(g.h().save_dir() / "progress.map", map);
    load_progress(g.world());
    EXPECT_EQ(g.state().progress_map[c.key], c.read);
    // The other values must survive the repair: the car is still 3 unless the car index is the
    // spoilt key, where it reads 13.
    EXPECT_EQ(g.state().progress_map["cur_car_ind"].get<int>() == 3, std::string(c.key) != "cur_car_ind");
    EXPECT_TRUE(g.log().contains(std::string("wrong or out-of-range value in ") + c.key));
    save_progress(g.world());
    EXPECT_EQ((*g.h().load_store("progress.map"))[c.key], c.read);
  }
}

TEST(DamagedStores, RunCountNearTheTopNeverOverflows) {
  // The largest 32-bit int, where adding one would overflow, then a number beyond any int, a wrong
  // type and a negative count.
  for (json run : {json(2147483647), json(1e300), json("many"), json(-3)}) {
    SCOPED_TRACE(run.dump());
    support::GameHarness g;
    auto setting = default_settings();
    setting["run"] = run;
    setting["music"] = 1e300;
    rt::protected_store::save(g.h().save_dir() / "setting.json", setting);
    get_setting(g.world());
    EXPECT_GE(g.state().run_count, 1);
    // One above a thousand million: the stored count may be clamped there and still be raised by
    // one for this launch, far below the int limit.
    EXPECT_LE(g.state().run_count, 1'000'000'001);
    EXPECT_EQ(g.state().music, 1);
  }
}

TEST(DamagedStores, LinksInTheSaveFolderAreNeverWrittenThrough) {
  support::GameHarness g;
  play_two_saves(g);
  const auto dir = g.h().save_dir();
  const auto outside = dir.parent_path() / (dir.filename().string() + "-target");
  rt::write_text_file(outside, "not the game's");
  // Every name the game writes: the previous copy, the temporary file, the set-aside name, the
  // analytics file.
  for (const std::string& name : std::vector<std::string>{"progress.map.prev", "progress.map.tmp" + std::to_string(::getpid()),
                           std::string("progress.map.damaged-1"), std::string(sdk::kAnalyticsFile)}) {
    // Some of these names exist already, such as the previous copy from the two saves, and a link
    // cannot be made over an existing entry.
    fs::remove(dir / name);
    fs::create_symlink(outside, dir / name);
  }
  rt::write_text_file(dir / "progress.map", "damaged");
  load_progress(g.world());  // sets the damaged file aside past the planted name
  g.state().progress_map["money"] = 300;
  save_progress(g.world());
  save_progress(g.world());
  sdk::Analytics_reportEvent(g.world(), "probe");
  // Each planted name points at this one file, so writing through any of them would change its
  // text.
  EXPECT_EQ(text_of(outside), "not the game's");
  EXPECT_TRUE(fs::is_symlink(dir / "progress.map.damaged-1"));
  // Number 1 is taken by the planted link, so the damaged file has to go to the next free number
  // instead of replacing it.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / "progress.map.damaged-2")));
  EXPECT_EQ((*g.h().load_store("progress.map"))["money"], 300);
  fs::remove(outside);
}

TEST(DamagedStores, SetAsideFilesNeverOverwriteAndStayBounded) {
  support::GameHarness g;
  play_two_saves(g);
  const auto dir = g.h().save_dir();
  // Three more damages than are kept, each with its own text, so the oldest three must go.
  for (int i = 0; i < rt::protected_store::kKeptDamaged + 3; ++i) {
    rt::write_text_file(dir / "progress.map", "damage " + std::to_string(i));
    load_progress(g.world());
  }
  auto kept = rt::list_files(dir, "progress.map.damaged-*");
  ASSERT_EQ(kept.size(), static_cast<std::size_t>(rt::protected_store::kKeptDamaged));
  // The newest are kept, each with its own content.
  const int last = rt::protected_store::kKeptDamaged + 3;
  // File numbers start at 1 and the damages at 0, so file n holds damage n - 1. With files 1 to 3
  // dropped, file 4 with "damage 3" is the oldest one left.
  EXPECT_EQ(text_of(dir / ("progress.map.damaged-" + std::to_string(last))), "damage " + std::to_string(last - 1));
  EXPECT_EQ(text_of(dir / "progress.map.damaged-4"), "damage 3");
}

TEST(DamagedStores, LeftoverTemporaryFilesGoAtStart) {
  support::GameHarness g;
  play_two_saves(g);
  const auto dir = g.h().save_dir();
  for (const char* name : {"progress.map.tmp123", "progress.map.tmp99999", "progress.map.prev.tmp4"})
    rt::write_text_file(dir / name, "half a save");
  load_progress(g.world());
  EXPECT_TRUE(rt::list_files(dir, "*.tmp*").empty());
  // The count includes the temporary file of the previous copy, which is tidied up with those of
  // the store itself.
  EXPECT_TRUE(g.log().contains("removed 3 temporary file(s) of progress.map"));
}

TEST(DamagedStores, ASaveThatFailsNamesTheReason) {
  support::GameHarness g;
  play_two_saves(g);
  // A folder (with something in it) where the save's temporary file must go.
  const auto blocker = g.h().save_dir() / ("progress.map.tmp" + std::to_string(::getpid()));
  // The folder inside keeps the blocker from being deleted like a leftover file, so the save
  // cannot create its temporary file.
  fs::create_directories(blocker / "inside");
  g.state().progress_map["money"] = 300;  // a save that must write
  EXPECT_FALSE(save_store(g.world(), "progress.map", g.state().progress_map));
  EXPECT_TRUE(g.log().contains("could not save progress.map (cannot create the temporary file: Is a directory)"));
  // The new text goes to the temporary name first, so a save that fails there leaves the current
  // file with its 200 coins.
  EXPECT_EQ((*g.h().load_store("progress.map"))["money"], 200);
}

TEST(DamagedStores, AGameWithoutTheSaveFolderSaysSoAndWritesNothing) {
  support::GameHarness g;
  play_two_saves(g);
  const auto dir = g.h().save_dir();
  // Names with their contents, so that a changed file shows up as well as an added or missing one.
  // Each entry is read as a file, so the folder must hold nothing else.
  auto listing = [&] {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& name : rt::list_files(dir, "*")) out.emplace_back(name, text_of(dir / name));
    return out;
  };
  const auto before = listing();
  rt::write_text_file(dir / "progress.map.tmp1", "left by the other game's save in progress");
  // From here on the game acts as one that does not own the save folder; the loads, the save and
  // the analytics event that follow must all leave it untouched.
  g.world().state<rt::StoragePaths>().set_writable(false);
  get_setting(g.world());
  load_progress(g.world());
  g.state().progress_map["money"] = 5;
  save_progress(g.world());
  sdk::Analytics_reportEvent(g.world(), "probe");
  EXPECT_EQ(g.state().progress_map["money"], 5);  // it plays on, in memory
  // One message for the player, although settings, progress and the analytics file are all
  // affected.
  EXPECT_EQ(g.platform.messages.size(), 1u);
  EXPECT_TRUE(g.log().contains("another game is using the save folder"));
  fs::remove(dir / "progress.map.tmp1");
  EXPECT_EQ(listing(), before);
}

}  // namespace
}  // namespace frame::test
