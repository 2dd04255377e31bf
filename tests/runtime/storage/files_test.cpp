/*
 * Checks the storage helpers against small cases held in memory or in a temporary folder. Text
 * splitting, wildcards and path resolution run through tables of cases; the byte buffer and the
 * ini reader also get out-of-range and malformed input. Refusals come back as empty results, false
 * or the caller's default, and the tests look for exactly that.
 */
#include <gtest/gtest.h>

#include "runtime/harness/TempDir.h"
#include "runtime/storage/Buffer.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/IniFile.h"
#include "runtime/storage/StoragePaths.h"

namespace rt {
namespace {

TEST(TextLines, SplitAndJoinGiveTheFileBack) {
  const char* texts[] = {"a\r\nb\r\nc\r\n", "a\nb\n", "no end", "x\r\n\r\ny", "", "\n", "tab\tline\r\n"};
  // The split has to remember the kind of line ending and whether the last line had one, or "no
  // end" would come back with a newline added.
  for (const char* t : texts) EXPECT_EQ(join_lines(split_lines(t)), t) << t;
  auto lines = split_lines("one\r\ntwo\r\n");
  EXPECT_EQ(lines.lines, (std::vector<std::string>{"one", "two"}));
  lines.lines[1] = "TWO";
  EXPECT_EQ(join_lines(lines), "one\r\nTWO\r\n");
}

TEST(Files, WholeTextFilesAndListingsInSortedOrder) {
  TempDir dir;
  EXPECT_TRUE(write_text_file(dir.path() / "first_start.txt", "kek"));
  EXPECT_EQ(read_text_file(dir.path() / "first_start.txt"), "kek");
  EXPECT_TRUE(file_exists(dir.path() / "first_start.txt"));
  EXPECT_FALSE(file_exists(dir.path() / "missing.txt"));
  EXPECT_FALSE(read_text_file(dir.path() / "missing.txt"));
  for (auto n : {"background_2.png", "background_10.png", "background_1.png", "other.png", "background_.txt"})
    write_text_file(dir.path() / n, "");
  std::filesystem::create_directory(dir.path() / "background_dir.png");
  // Names sort by character, not by number: '.' comes before '0', so 1 precedes 10, and 10
  // precedes 2. The folder fits the pattern too but must be left out.
  EXPECT_EQ(list_files(dir.path(), "background_*.png"),
            (std::vector<std::string>{"background_1.png", "background_10.png", "background_2.png"}));
  EXPECT_EQ(list_dirs(dir.path()), std::vector<std::string>{"background_dir.png"});
  EXPECT_TRUE(list_files(dir.path() / "nope", "*").empty());
}

TEST(Files, WildcardPatterns) {
  struct {
    const char* name;
    const char* pattern;
    bool match;
  } cases[] = {{"summer_0.txt", "summer_*.txt", true}, {"summer_.txt", "summer_*.txt", true},
               {"summer_0.txt", "winter_*", false},    {"a.png", "?.png", true},
               {"ab.png", "?.png", false},             {"abc", "*", true},
               {"abc", "a*c*", true},                  {"", "*", true},
               {"x", "", false}};
  // A star may stand for no characters, a question mark for exactly one, and the pattern must
  // cover the whole name, so an empty pattern does not match "x".
  for (auto c : cases) EXPECT_EQ(name_matches(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
}

TEST(StoragePaths, PathsStayInsideTheirFolder) {
  StoragePaths paths("/save", "/data");
  struct {
    const char* path;
    bool ok;
  } cases[] = {{"maps/summer/summer_0.txt", true},
               {"cars/0.json", true},
               {"a/../b.txt", true},
               {"../etc/passwd", false},
               {"maps/../../x", false},
               {"/etc/passwd", false},
               {"", false},
               {".", false}};
  // Dots are resolved before the check: a/../b.txt ends inside the root, while maps/../../x climbs
  // one level above it. An empty path and "." name the root itself, not a file in it, and are
  // refused too.
  for (auto c : cases) {
    EXPECT_EQ(paths.data_file(c.path).has_value(), c.ok) << c.path;
    EXPECT_EQ(paths.save_file(c.path).has_value(), c.ok) << c.path;
  }
  EXPECT_EQ(*paths.data_file("a/../b.txt"), std::filesystem::path("/data/b.txt"));
}

TEST(Buffer, ReadsAreBoundsChecked) {
  Buffer b(std::vector<std::uint8_t>{1, 0, 0, 0, 0, 0, 0, 0x80, 'h', 'i'});
  EXPECT_EQ(b.read_u64_le(0), 0x8000000000000001ull);
  // Eight bytes from offset 3 would end at 11, but the buffer holds ten.
  EXPECT_FALSE(b.read_u64_le(3));
  EXPECT_EQ(b.read_text(8, 2), "hi");
  EXPECT_FALSE(b.read_text(8, 3));
  // Offset plus length overflows to 1 here and in the next check, which a plain comparison with
  // the size would accept.
  EXPECT_FALSE(b.read_text(UINT64_MAX, 2));  // no wrap-around
  EXPECT_FALSE(b.range(2, UINT64_MAX));
  Buffer dst;
  EXPECT_TRUE(b.copy_to(8, 2, dst, 4));
  EXPECT_EQ(dst.size(), 6u);
  EXPECT_EQ(dst.read_text(4, 2), "hi");
  EXPECT_FALSE(b.copy_to(9, 5, dst, 0));
  // Within one buffer: growing it past its end, and onto a part of itself.
  Buffer self(std::vector<std::uint8_t>{'a', 'b', 'c', 'd'});
  // Growing may move the storage, so the source must not be read through a pointer taken before
  // the resize.
  EXPECT_TRUE(self.copy_to(0, 4, self, 4096));
  EXPECT_EQ(self.read_text(4096, 4), "abcd");
  // Source and target overlap: a plain forward byte copy would smear the first letter into "aaaa".
  EXPECT_TRUE(self.copy_to(0, 3, self, 1));
  EXPECT_EQ(self.read_text(0, 4), "aabc");
  TempDir dir;
  EXPECT_FALSE(Buffer::load(dir.path() / "missing.bin"));
}

TEST(IniFile, SectionsKeysNumbersAndTextsRoundTrip) {
  TempDir dir;
  IniFile ini;
  ini.write_string("consent", "state", "granted");
  ini.write_real("consent", "age", 1985);
  ini.write_real("other", "ratio", 0.25);
  ASSERT_TRUE(ini.save(dir.path() / "consent_info"));
  auto back = IniFile::load(dir.path() / "consent_info");
  EXPECT_EQ(back.read_string("consent", "state", "-"), "granted");
  EXPECT_EQ(back.read_real("consent", "age", 0), 1985);
  EXPECT_EQ(back.read_real("other", "ratio", 0), 0.25);
  EXPECT_EQ(back.read_real("consent", "state", -1), -1);  // not a number
  EXPECT_EQ(back.read_string("missing", "k", "dflt"), "dflt");
  // Spaces around k and v are trimmed, the line with an empty key is dropped, and the unclosed
  // [broken starts no section, so k2 still belongs to s and loses its quotes.
  auto messy = IniFile::parse("junk line\n[s]\n  k = v \n=novalue\n;comment\n[broken\nk2=\"q\"\n");
  EXPECT_EQ(messy.read_string("s", "k", ""), "v");
  EXPECT_FALSE(messy.has("s", ""));
  EXPECT_EQ(messy.read_string("s", "k2", ""), "q");
}

}  // namespace
}  // namespace rt
