// Saves synced on the writer's thread: what the store holds once they are through, after a
// failure, and after the game is killed straight after a save returned.
#include "runtime/storage/SaveWriter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "runtime/harness/TempDir.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/ProtectedStore.h"

namespace rt {
namespace {

using nlohmann::json;
namespace ps = protected_store;

json generation(int n) { return json{{"n", n}, {"payload", std::string(20000, static_cast<char>('a' + n % 26))}}; }

// Saves handed over quickly, to two stores, come out in their order: each store holds its
// last map and the one before it as the previous copy, once the writer is gone (the game's
// end) or a store is read.
TEST(SaveWriter, SavesLandInTheirOrderAndTheEndFinishesThem) {
  TempDir dir;
  const auto a = dir.path() / "progress.map", b = dir.path() / "setting.json";
  {
    SaveWriter writer;
    writer.set_background(true);
    for (int n = 0; n < 30; ++n) {
      ASSERT_TRUE(writer.save(a, generation(n)));
      ASSERT_TRUE(writer.save(b, json{{"run", n}}));
    }
    ASSERT_TRUE(writer.save(b, json{{"run", 29}}));  // unchanged: nothing new is written
    writer.finish(b);
    EXPECT_EQ(ps::load(b), (json{{"run", 29}}));
  }
  EXPECT_EQ(ps::load(a), generation(29));
  EXPECT_EQ(ps::load(ps::previous_copy(a)), generation(28));
  EXPECT_EQ(ps::load(ps::previous_copy(b)), (json{{"run", 29}}));  // as an unchanged save leaves it
  EXPECT_TRUE(list_files(dir.path(), "*.tmp*").empty());
}

// A save that cannot write its file says so at once and leaves the store as it was; one that
// fails later is reported after, and the next save of the same map writes again.
TEST(SaveWriter, FailuresAreToldAndLeaveTheStoreAsItWas) {
  TempDir dir;
  const auto file = dir.path() / "progress.map";
  ASSERT_TRUE(ps::save(file, generation(1)));
  SaveWriter writer;
  writer.set_background(true);
  const auto blocker = dir.path() / ("progress.map.tmp" + std::to_string(::getpid()) + "-00000000");
  std::filesystem::create_directories(blocker / "inside");
  std::string why;
  EXPECT_FALSE(writer.save(file, generation(2), &why));
  EXPECT_EQ(why, "cannot create the temporary file: Is a directory");
  EXPECT_EQ(ps::load(file), generation(1));

  // A folder where the store must go: the rename fails on the writer's thread.
  const auto other = dir.path() / "setting.json";
  std::filesystem::create_directories(other / "inside");
  EXPECT_TRUE(writer.save(other, json{{"run", 1}}));
  writer.finish(other);
  EXPECT_EQ(writer.take_failures(), std::vector<std::string>{"setting.json (cannot rename: Is a directory)"});
  EXPECT_TRUE(writer.take_failures().empty());
  std::filesystem::remove_all(other);
  EXPECT_TRUE(writer.save(other, json{{"run", 1}}));
  writer.finish(other);
  EXPECT_EQ(ps::load(other), (json{{"run", 1}}));
  std::filesystem::remove_all(blocker);
  EXPECT_EQ(list_files(dir.path(), "*.tmp*"), std::vector<std::string>{});
}

// Killed right after a save returned, before or while its file was synced and renamed: the
// next start finishes that save, and the one before it stays the previous copy.
TEST(SaveWriter, AGameKilledAfterASaveReturnedLosesNothing) {
  TempDir dir;
  const auto file = dir.path() / "progress.map";
  ASSERT_TRUE(ps::save(file, generation(0)));
  int finished = 0;
  for (int n = 1; n <= 40; ++n) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SaveWriter writer;
      writer.set_background(true);
      bool saved = writer.save(file, generation(n));
      if (n % 4 == 0) usleep(200 * n);  // sometimes the writer's thread is under way
      ::kill(::getpid(), saved ? SIGKILL : SIGTERM);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the save failed in round " << n;
    finished += ps::finish_cut_off_save(file) ? 1 : 0;
    ps::remove_leftovers(file);
    ASSERT_EQ(ps::load(file), generation(n)) << "round " << n;
    const auto previous = ps::load(ps::previous_copy(file));
    ASSERT_TRUE(previous == generation(n - 1) || previous == generation(n)) << "round " << n;
  }
  EXPECT_GT(finished, 0) << "no kill came before the writer's rename: the test shows nothing";
}

// A whole temporary file older than the store (left by an earlier game, whose later save went
// through) is not a save to finish.
TEST(SaveWriter, OnlyATemporaryFileNewerThanTheStoreIsFinished) {
  TempDir dir;
  const auto file = dir.path() / "progress.map";
  const auto stale = dir.path() / "progress.map.tmp77-00000003";
  ASSERT_TRUE(write_text_file(stale, ps::encode(generation(5))));
  ASSERT_TRUE(ps::save(file, generation(6)));
  std::filesystem::last_write_time(stale, std::filesystem::last_write_time(file) - std::chrono::seconds(5));
  EXPECT_FALSE(ps::finish_cut_off_save(file));
  EXPECT_EQ(ps::remove_leftovers(file), 1);
  EXPECT_EQ(ps::load(file), generation(6));
}

}  // namespace
}  // namespace rt
