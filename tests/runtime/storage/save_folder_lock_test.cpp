/*
 * Checks that a save folder has one holder at a time, that the lock ends with the object holding
 * it, and that a link under the lock file's name leaves its target untouched.
 */
#include "runtime/storage/SaveFolderLock.h"

#include <gtest/gtest.h>

#include "runtime/harness/TempDir.h"
#include "runtime/storage/Files.h"

namespace rt {
namespace {

TEST(SaveFolderLock, OneHolderAtATimeAndFreeAgainWhenItGoes) {
  TempDir dir;
  auto folder = dir.path() / "saves";  // made by the lock when missing
  std::string problem;
  {
    auto first = SaveFolderLock::acquire(folder, &problem);
    ASSERT_TRUE(first) << problem;
    // Refused within the same process too; a POSIX fcntl record lock belongs to the process and
    // would let this second call through.
    EXPECT_FALSE(SaveFolderLock::acquire(folder, &problem));
    EXPECT_EQ(problem, "another game is using it");
  }
  // The first holder went out of scope above, which is what frees the folder.
  EXPECT_TRUE(SaveFolderLock::acquire(folder));
}

TEST(SaveFolderLock, ALinkUnderItsNameIsReplacedNotFollowed) {
  TempDir dir;
  auto outside = dir.path() / "outside.txt";
  ASSERT_TRUE(write_text_file(outside, "keep"));
  std::filesystem::create_directories(dir.path() / "saves");
  std::filesystem::create_symlink(outside, dir.path() / "saves" / SaveFolderLock::kFileName);
  auto lock = SaveFolderLock::acquire(dir.path() / "saves");
  ASSERT_TRUE(lock);
  EXPECT_FALSE(std::filesystem::is_symlink(dir.path() / "saves" / SaveFolderLock::kFileName));
  EXPECT_EQ(*read_text_file(outside), "keep");
}

}  // namespace
}  // namespace rt
