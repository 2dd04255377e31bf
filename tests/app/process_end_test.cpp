// The game's process ends without tearing its world down: what the saves handed over hold must
// be on disc, in place, when it is gone.
#include "app/ProcessEnd.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "runtime/core/World.h"
#include "runtime/harness/TempDir.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/ProtectedStore.h"
#include "runtime/storage/SaveWriter.h"

namespace app {
namespace {

using nlohmann::json;
namespace ps = rt::protected_store;

json generation(int n) { return json{{"n", n}, {"payload", std::string(20000, static_cast<char>('a' + n % 26))}}; }

// Saves are handed to the writer's thread right before the end, faster than it syncs them; the
// process ends with the status given, and each store holds its last map with the one before as
// its previous copy, nothing left half done for the next start to finish.
TEST(ProcessEnd, EndsWithTheSavesHandedOverInPlace) {
  if (leak_check_at_exit()) GTEST_SKIP() << "this build lets the world go as usual";
  rt::TempDir dir;
  const auto a = dir.path() / "progress.map", b = dir.path() / "setting.json";
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    rt::World world;
    auto& writer = world.state<rt::SaveWriter>();
    writer.set_background(true);
    for (int n = 0; n < 20; ++n)
      if (!writer.save(a, generation(n)) || !writer.save(b, json{{"run", n}})) _exit(90);
    end_process(world, 7);
    _exit(91);  // end_process came back
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 7);
  EXPECT_EQ(ps::load(a), generation(19));
  EXPECT_EQ(ps::load(ps::previous_copy(a)), generation(18));
  EXPECT_EQ(ps::load(b), (json{{"run", 19}}));
  EXPECT_TRUE(rt::list_files(dir.path(), "*.tmp*").empty());
}

}  // namespace
}  // namespace app
