/*
 * Checks that a stored JSON map comes back exactly, that an unchanged save leaves the files alone,
 * and that damaged or foreign content loads as missing. The last test forks a child that saves
 * without pause, kills it part-way and loads what is left. Its maps can be rebuilt from their own
 * number, so a mix of two saves would be noticed.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "runtime/harness/TempDir.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/ProtectedStore.h"

namespace rt {
namespace {

using nlohmann::json;

json sample_progress() {
  return json{{"cars_progress", {0, 0, 1, 1, 1}},
              {"money", 1234},
              {"cur_map_ind", 3},
              {"ratio", 0.1 + 0.2},
              {"lang", "ру"},
              {"maps_progress", {{"season", 1}, {"map", 7}}},
              {"nested", {{"list", {json::object({{"a", -1.5}}), "text", json::array()}}}},
              {"new_season", -1}};
}

TEST(ProtectedStore, NestedValuesComeBackExactly) {
  TempDir dir;
  auto file = dir.path() / "progress.map";
  ASSERT_TRUE(protected_store::save(file, sample_progress()));
  auto back = protected_store::load(file);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, sample_progress());
  // The sum is 0.30000000000000004, not 0.3, so a number stored with too few digits would fail
  // here.
  EXPECT_EQ((*back)["ratio"].get<double>(), 0.1 + 0.2);
  // Saving again replaces the whole map.
  ASSERT_TRUE(protected_store::save(file, json{{"money", 1}}));
  EXPECT_EQ(*protected_store::load(file), (json{{"money", 1}}));
}

// The inode identifies the file itself rather than its name, so it changes when another file is
// renamed over it. Zero means the file could not be examined.
ino_t inode_of(const std::filesystem::path& file) {
  struct stat st {};
  return ::stat(file.c_str(), &st) == 0 ? st.st_ino : 0;
}

// A save of the map the store already holds writes nothing (a write replaces the file, so the
// inode tells); a changed map still keeps the one before it as the previous copy.
TEST(ProtectedStore, UnchangedSavesLeaveTheFilesAndChangesRotateThem) {
  TempDir dir;
  auto file = dir.path() / "setting.json";
  const auto previous = protected_store::previous_copy(file);
  ASSERT_TRUE(protected_store::save(file, json{{"lang", "de"}}));
  ASSERT_TRUE(protected_store::save(file, json{{"lang", "de"}}));
  EXPECT_EQ(*protected_store::load(previous), (json{{"lang", "de"}}));
  // The inodes are taken only now, when the current file and the previous copy hold the same map
  // and a third equal save has nothing left to do.
  const ino_t current_inode = inode_of(file), previous_inode = inode_of(previous);
  ASSERT_TRUE(protected_store::save(file, json{{"lang", "de"}}));
  EXPECT_EQ(inode_of(file), current_inode);
  EXPECT_EQ(inode_of(previous), previous_inode);

  ASSERT_TRUE(protected_store::save(file, json{{"lang", "fr"}}));
  EXPECT_EQ(*protected_store::load(file), (json{{"lang", "fr"}}));
  EXPECT_EQ(*protected_store::load(previous), (json{{"lang", "de"}}));
  // A damaged current file is replaced and never becomes the previous copy.
  ASSERT_TRUE(write_text_file(file, "damaged"));
  ASSERT_TRUE(protected_store::save(file, json{{"lang", "fr"}}));
  EXPECT_EQ(*protected_store::load(file), (json{{"lang", "fr"}}));
  EXPECT_EQ(*protected_store::load(previous), (json{{"lang", "de"}}));
}

TEST(ProtectedStore, DamagedForeignAndMissingFilesLoadAsMissing) {
  TempDir dir;
  std::string good = protected_store::encode(sample_progress());
  std::string flipped = good;
  // Changes a single bit near the end and keeps the length, so neither the header line nor the
  // size gives the damage away.
  flipped[flipped.size() - 5] ^= 0x20;
  struct Case {
    const char* what;
    std::string content;
  } cases[] = {
      {"truncated", good.substr(0, good.size() / 2)},
      {"one byte changed", flipped},
      {"header only", good.substr(0, good.find('\n') + 1)},
      {"empty", ""},
      {"plain json, not ours", sample_progress().dump()},
      {"binary noise", std::string("\x00\xff\x13\x37hillhop", 11)},
      {"checksum of an array", protected_store::encode(json::array({1, 2}))},
  };
  // The last case is encoded properly but its top level is an array, so the load must check the
  // kind of value as well as the checksum.
  for (const auto& c : cases) {
    auto file = dir.path() / "store";
    ASSERT_TRUE(write_text_file(file, c.content));
    EXPECT_FALSE(protected_store::load(file)) << c.what;
  }
  EXPECT_FALSE(protected_store::load(dir.path() / "never-written"));
  EXPECT_FALSE(protected_store::load(dir.path()));  // a folder
}

json generation(int n) {
  // Big enough that a write takes a while, and self-checking: the text repeats n.
  return json{{"n", n}, {"payload", std::string(200000, static_cast<char>('a' + n % 26))}};
}

bool is_generation(const json& j) {
  // The keys are looked up first because operator[] on a const json requires the key to exist.
  if (!j.contains("n") || !j.contains("payload")) return false;
  int n = j["n"].get<int>();
  return j == generation(n);
}

TEST(ProtectedStore, KillDuringRepeatedSavesLeavesOldOrNewStore) {
  TempDir dir;
  auto file = dir.path() / "progress.map";
  ASSERT_TRUE(protected_store::save(file, generation(0)));
  int last_seen = 0;
  for (int round = 0; round < 25; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child loops until it is killed, so it never runs on into the rest of the test.
      // Numbering continues from the last map seen, which lets the check below demand no step
      // back.
      for (int n = last_seen + 1;; ++n) protected_store::save(file, generation(n));
    }
    // Pauses run from 300 to 5900 microseconds, so that kills fall at different points of a save.
    std::this_thread::sleep_for(std::chrono::microseconds(300 + 700 * (round % 9)));
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is gone, so that it cannot change the file during the load.
    waitpid(child, &status, 0);
    auto back = protected_store::load(file);
    ASSERT_TRUE(back) << "round " << round;
    ASSERT_TRUE(is_generation(*back)) << "round " << round;
    int n = (*back)["n"].get<int>();
    // Equal when the kill came before the first new map was in place, higher otherwise.
    EXPECT_GE(n, last_seen);
    last_seen = n;
  }
}

}  // namespace
}  // namespace rt
