/*
 * Runs the store code through whole launches on a test harness and checks what ends up in memory
 * and on disk. A test may first plant store files with rt::protected_store, then calls launch,
 * which loads the settings before the bootstrap does the rest, and finally compares g.state() with
 * what load_store reads back. The two views are checked separately because a value can be right in
 * memory and still never reach its file. The last test uses the same launch to check the map and
 * car lists that are read from the data folder.
 */
#include "frame/stores/stores.h"

#include <gtest/gtest.h>

#include "frame/startup/set_prefs.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/ProtectedStore.h"
#include "runtime/storage/SaveWriter.h"
#include "support/GameHarness.h"

namespace frame::test {
namespace {

// One launch's store work: the settings at start-up, the progress store in the bootstrap.
void launch(support::GameHarness& g) {
  // Calling this twice on one harness acts as a second launch over the same save folder, which is
  // how the run count goes from 1 to 2.
  get_setting(g.world());
  set_prefs(g.world());
}

// A first launch writes only what differs from a missing store: the settings, which count the
// run. The update and progress stores hold their defaults, which is what the next launch reads
// for a missing file, so they stay unwritten and read back the same.
TEST(Stores, FirstLaunchWritesOnlyWhatDiffersFromTheDefaultsAndCountsTheRun) {
  support::GameHarness g;
  launch(g);
  auto setting = *g.h().load_store("setting.json");
  auto expected = default_settings();
  expected["run"] = 1;
  EXPECT_EQ(setting, expected);
  EXPECT_EQ(g.state().run_count, 1);
  EXPECT_EQ(g.state().current_mod, "XX");
  // The pattern covers both upd.map and progress.map, so an eager write of either one would show
  // up here.
  EXPECT_EQ(rt::list_files(g.h().save_dir(), "*.map*"), std::vector<std::string>{});
  EXPECT_EQ(g.state().updMap, default_update_store());
  const auto progress = g.state().progress_map;
  EXPECT_EQ(progress["cars_progress"], nlohmann::json({0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(progress["maps_progress"], nlohmann::json({{"season", 0}, {"map", 0}}));
  EXPECT_EQ(progress["new_season"], -1);
  // Comparing the dumped text is stricter than comparing the values: the JSON library treats 0 and
  // 0.0 as equal, but they print differently.
  EXPECT_EQ(progress.dump(), default_progress(14).dump());

  // This launch finds setting.json with run at 1 but still no map files, so it counts on to 2 and
  // has to rebuild the other two stores from their defaults.
  launch(g);
  EXPECT_EQ(g.state().run_count, 2);
  EXPECT_EQ(g.state().updMap, default_update_store());
  EXPECT_EQ(g.state().progress_map, progress);
  // The first change is written as any save.
  g.state().progress_map["money"] = 5;
  save_progress(g.world());
  EXPECT_EQ((*g.h().load_store("progress.map"))["money"], 5);
}

TEST(Stores, LaterLaunchKeepsValuesResetsImmediateStartAndPatchesOldProgress) {
  support::GameHarness g;
  auto dir = g.h().save_dir();
  auto setting = default_settings();
  setting["run"] = 4;
  setting["lang"] = "de";
  setting["music"] = 0;
  rt::protected_store::save(dir / "setting.json", setting);
  auto upd = default_update_store();
  // Both flags start at 1 so that the check after the launch can tell a reset of immediate_start
  // alone from a reset of the whole store.
  upd["immediate_start"] = 1;
  upd["flexible_start"] = 1;
  rt::protected_store::save(dir / "upd.map", upd);
  auto old = default_progress(14);
  // Stands for a progress store that lacks this key. The launch must fill it with 2, not with the
  // -1 of a fresh default store, and must leave the other values, such as money at 37, as they
  // were.
  old.erase("new_season");
  old["money"] = 37;
  rt::protected_store::save(dir / "progress.map", old);

  launch(g);
  EXPECT_EQ(g.state().run_count, 5);
  EXPECT_EQ(g.state().current_mod, "de");
  EXPECT_EQ(g.state().music, 0);
  EXPECT_EQ((*g.h().load_store("setting.json"))["run"], 5);
  auto upd_now = *g.h().load_store("upd.map");
  EXPECT_EQ(upd_now["immediate_start"], 0);
  EXPECT_EQ(upd_now["flexible_start"], 1);
  auto progress = *g.h().load_store("progress.map");
  EXPECT_EQ(progress["new_season"], 2);
  EXPECT_EQ(progress["money"], 37);
}

TEST(Stores, DamagedStoresStartAfreshKeepTheOldFileAndTheGameGoesOn) {
  support::GameHarness g;
  auto dir = g.h().save_dir();
  // The body is readable JSON, but the checksum in its header does not match it. The 9999 must
  // therefore not be taken over: money has to come back as the default 0, and the run count starts
  // again at 1.
  for (const char* name : {"setting.json", "upd.map", "progress.map"})
    rt::write_text_file(dir / name, "hillhop-store 1 0000000000000000\n{\"money\": 9999}");
  launch(g);
  EXPECT_EQ(g.state().run_count, 1);
  EXPECT_EQ((*g.h().load_store("progress.map"))["money"], 0);
  EXPECT_TRUE(rt::file_exists(dir / "progress.map.damaged-1"));
  EXPECT_TRUE(g.log().contains("store: progress.map fails its checksum (set aside as progress.map.damaged-1)"));
}

// As the game saves: synced on the writer's thread. A store read after its save reads the save,
// and a save that fails on that thread is logged when the game next touches that store.
TEST(Stores, BackgroundSavesAreReadBackAndTheirLateFailuresLogged) {
  support::GameHarness g;
  // Set before the launch, so that the saves made during the launch go through the writer's thread
  // too.
  g.world().state<rt::SaveWriter>().set_background(true);
  launch(g);
  g.state().progress_map["money"] = 7;
  save_progress(g.world());
  // Memory already holds 7, so a load that overtook the pending save would replace it with an
  // older value and fail the next check.
  load_progress(g.world());
  EXPECT_EQ(g.state().progress_map["money"], 7);
  EXPECT_EQ((*g.h().load_store("progress.map"))["money"], 7);

  const auto settings = g.h().save_dir() / "setting.json";
  // A directory that is not empty now takes the place of the store file, so the save fails at its
  // last step, the rename onto that path. The file has to go first, because a directory cannot be
  // created over it.
  std::filesystem::remove(settings);
  std::filesystem::create_directories(settings / "inside");
  g.state().sound = 0;
  set_setting(g.world());
  load_store(g.world(), "setting.json");
  EXPECT_TRUE(g.log().contains("store: could not save setting.json (cannot rename: Is a directory)"));
}

TEST(Stores, SetSettingSavesTheWholeMapWithTheThreeValues) {
  support::GameHarness g;
  launch(g);
  g.state().sound = 0;
  g.state().music = 0;
  g.state().current_mod = "fr";
  set_setting(g.world());
  auto setting = *g.h().load_store("setting.json");
  EXPECT_EQ(setting["sound"], 0);
  EXPECT_EQ(setting["music"], 0);
  EXPECT_EQ(setting["lang"], "fr");
  // Nothing in this test touched run or tutor_gas. They show that the save carries the rest of the
  // map along: run is still the 1 counted by the launch.
  EXPECT_EQ(setting["run"], 1);
  EXPECT_EQ(setting["tutor_gas"], 0);
}

TEST(Stores, StructFilesRoundTripAndUnreadableOnesAreNone) {
  support::GameHarness g;
  nlohmann::json record = {{"rooms", {{"rm_menu", 1}}}, {"file_name", "discovered_rooms.map"}};
  EXPECT_EQ(save_struct(g.world(), record, "discovered_rooms.map"), record);
  EXPECT_EQ(load_struct(g.world(), "discovered_rooms.map"), record);
  EXPECT_FALSE(load_struct(g.world(), "missing.map"));
  // The store itself is intact here; it is the text held under "me" that does not parse. Together
  // with the missing file above and the store without that key below, this covers three ways to
  // get no record, and none of them may throw.
  rt::protected_store::save(g.h().save_dir() / "bad.map", {{"me", "{not json"}});
  EXPECT_FALSE(load_struct(g.world(), "bad.map"));
  rt::protected_store::save(g.h().save_dir() / "empty.map", nlohmann::json::object());
  EXPECT_FALSE(load_struct(g.world(), "empty.map"));
}

TEST(Bootstrap, ListsMapsUpToTheFirstGapAndReadsOnlyACarsFirstLine) {
  auto data = std::make_shared<support::DataRoot>();
  // Number 6 is left out, so the summer list ends after 0 to 5 and never reaches 7. Winter has no
  // number 0 and therefore comes out empty, although winter_1 exists.
  for (int j : {0, 1, 2, 3, 4, 5, 7}) data->write("maps/summer/summer_" + std::to_string(j) + ".txt");
  data->write("maps/winter/winter_1.txt");
  data->write("maps/autumn/autumn_0.txt");
  data->write("cars/0.json", "{\"name\": \"first\"}\n{\"ignored\": true}\n");
  data->write("cars/1.json", "{\n\"name\": \"spans lines\"\n}\n");
  support::GameHarness g(0, data);
  launch(g);
  const auto& maps = g.state().maps_list;
  ASSERT_EQ(maps.size(), 3u);
  EXPECT_EQ(maps[0].size(), 6u);
  EXPECT_EQ(maps[0][5], "maps/summer/summer_5.txt");
  // A season without maps keeps its empty place, so an index into maps_list stays in step with the
  // seasons list: 0 summer, 1 winter, 2 autumn.
  EXPECT_TRUE(maps[1].empty());
  EXPECT_EQ(maps[2], nlohmann::json({"maps/autumn/autumn_0.txt"}));
  const auto& cars = g.state().cars_list;
  ASSERT_EQ(cars.size(), 14u);
  EXPECT_EQ(cars[0], nlohmann::json({{"name", "first"}}));
  EXPECT_EQ(cars[1], nlohmann::json::object());  // its first line alone is no record
  EXPECT_EQ(cars[13], nlohmann::json::object());
  EXPECT_TRUE(g.log().contains("cars/1.json"));
  EXPECT_EQ(g.state().seasons, (std::vector<std::string>{"summer", "winter", "autumn"}));
  EXPECT_EQ(g.state().drivers_arr, (std::array<int, 3>{75, 142, 121}));
}

}  // namespace
}  // namespace frame::test
