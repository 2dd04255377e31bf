/*
 * Exercises a text log with a size limit by reading its file back after appends to a cut-off tail,
 * after far more text than the limit, and with a link or folder under its name.
 */
#include "runtime/storage/LineLog.h"

#include <gtest/gtest.h>

#include "runtime/harness/TempDir.h"
#include "runtime/storage/Files.h"

namespace rt {
namespace {

TEST(LineLog, EachLineStartsOnItsOwnLineEvenAfterACutOffTail) {
  TempDir dir;
  auto file = dir.path() / "analytics.jsonl";
  ASSERT_TRUE(write_text_file(file, "{\"event\":\"a\"}\n{\"event\":\"cut"));
  LineLog log(file, 1000);
  // This append finds no newline at the end of the file and must add one before its own line; the
  // next finds one, and no blank line may appear.
  ASSERT_TRUE(log.append("{\"event\":\"b\"}"));
  ASSERT_TRUE(log.append("{\"event\":\"c\"}"));
  EXPECT_EQ(*read_text_file(file), "{\"event\":\"a\"}\n{\"event\":\"cut\n{\"event\":\"b\"}\n{\"event\":\"c\"}\n");
}

TEST(LineLog, StaysWithinItsSizeDroppingTheOldestWholeLines) {
  TempDir dir;
  auto file = dir.path() / "analytics.jsonl";
  LineLog log(file, 4096);
  for (int i = 0; i < 2000; ++i) ASSERT_TRUE(log.append("event " + std::to_string(i)));
  auto text = *read_text_file(file);
  EXPECT_LE(text.size(), 4096u);
  auto lines = split_lines(text).lines;
  // The last lines take 11 bytes each with their newline, so at most 372 fit; the lower bound
  // catches a log that drops far more than it must.
  ASSERT_GT(lines.size(), 100u);
  EXPECT_EQ(lines.back(), "event 1999");
  for (std::size_t i = 1; i < lines.size(); ++i)  // whole lines, in order, none missing between
    EXPECT_EQ(lines[i], "event " + std::to_string(std::stoi(lines[i - 1].substr(6)) + 1));
}

TEST(LineLog, ALinkOrAFolderInItsPlaceIsSetAsideNotWrittenThrough) {
  TempDir dir;
  auto file = dir.path() / "analytics.jsonl";
  auto outside = dir.path() / "outside.txt";
  ASSERT_TRUE(write_text_file(outside, "keep"));
  std::filesystem::create_symlink(outside, file);
  ASSERT_TRUE(LineLog(file, 1000).append("one"));
  EXPECT_EQ(*read_text_file(outside), "keep");
  EXPECT_EQ(*read_text_file(file), "one\n");
  // Removes the plain file that took the link's place, so that a folder can be made under the same
  // name.
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  ASSERT_TRUE(LineLog(file, 1000).append("two"));
  EXPECT_EQ(*read_text_file(file), "two\n");
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "analytics.jsonl.damaged-2"));
}

}  // namespace
}  // namespace rt
