// A thousand saves cut off by SIGKILL at random moments, then power cuts: what the next start
// loads, and what the killed saves left behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "runtime/harness/TempDir.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/ProtectedStore.h"

namespace rt {
namespace {

using nlohmann::json;
namespace ps = protected_store;

json generation(int n) {
  // Big enough that a write takes a while, and self-checking: the text repeats n.
  return json{{"n", n}, {"payload", std::string(200000, static_cast<char>('a' + n % 26))}};
}

bool is_generation(const json& j) {
  return j.contains("n") && j["n"].is_number_integer() && j == generation(j["n"].get<int>());
}

// Starts a child that saves generation after generation from first on, and kills it after
// the given pause.
void kill_saver_after(const std::filesystem::path& file, int first, std::chrono::microseconds pause) {
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    for (int n = first;; ++n) ps::save(file, generation(n));
  }
  std::this_thread::sleep_for(pause);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
}

std::size_t temporary_files(const std::filesystem::path& dir) { return list_files(dir, "*.tmp*").size(); }

TEST(StoreKills, AThousandKillsLoseNothingAndTheNextStartLeavesNoTemporaryFile) {
  constexpr int kKills = 1000;
  TempDir dir;
  auto file = dir.path() / "progress.map";
  ASSERT_TRUE(ps::save(file, generation(0)));
  std::mt19937 rng(11);
  int last = 0, old_kept = 0, new_seen = 0, lost = 0;
  std::size_t most_left = 0;
  const auto started = std::chrono::steady_clock::now();
  for (int round = 0; round < kKills; ++round) {
    kill_saver_after(file, last + 1, std::chrono::microseconds(200 + rng() % 25000));
    most_left = std::max(most_left, temporary_files(dir.path()));
    auto back = ps::load_with_previous(file, true);
    if (!back.map || !is_generation(*back.map) || (*back.map)["n"].get<int>() < last) {
      ++lost;
      continue;
    }
    int n = (*back.map)["n"].get<int>();
    (n == last ? old_kept : new_seen) += 1;
    last = n;
  }
  const std::size_t left_before_start = temporary_files(dir.path());
  ps::remove_leftovers(file);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("%d kills in %.1f s: %d old, %d new, %d lost; temporary files left %zu (most at once %zu), "
              "after the next start %zu\n",
              kKills, seconds, old_kept, new_seen, lost, left_before_start, most_left,
              temporary_files(dir.path()));
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(old_kept + new_seen, kKills);
  EXPECT_EQ(temporary_files(dir.path()), 0u);
}

TEST(StoreKills, APowerCutThatCutsTheNewestFileLoadsThePreviousGoodCopy) {
  TempDir dir;
  auto file = dir.path() / "progress.map";
  ASSERT_TRUE(ps::save(file, generation(0)));
  ASSERT_TRUE(ps::save(file, generation(1)));
  int last = 1;
  for (int round = 0; round < 20; ++round) {
    kill_saver_after(file, last + 1, std::chrono::microseconds(9000 + 3000 * (round % 7)));
    auto before = ps::load(file);
    ASSERT_TRUE(before && is_generation(*before)) << "round " << round;
    const int newest = (*before)["n"].get<int>();
    // The disc kept only part of the newest file's data.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / (2 + round % 3));
    auto back = ps::load_with_previous(file, true);
    ASSERT_TRUE(back.map && is_generation(*back.map)) << "round " << round;
    EXPECT_EQ(back.from, ps::Loaded::From::previous);
    // The copy is the store before the newest save, or the newest itself when the kill came
    // after the copy was made and before the new file replaced the current one.
    EXPECT_LE((*back.map)["n"].get<int>(), newest);
    EXPECT_GE((*back.map)["n"].get<int>(), newest - 1) << "only the last save may be lost";
    last = (*back.map)["n"].get<int>();
    ASSERT_TRUE(ps::save(file, *back.map));  // the game goes on from there
  }
}

}  // namespace
}  // namespace rt
