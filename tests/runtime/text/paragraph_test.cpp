#include "runtime/text/Paragraph.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

// The runs of a one-line text as "script:text" from left to right, "<" marking right to left.
std::string runs_of(const std::string& text) {
  Paragraph p = Paragraph::analyse(utf8_to_u32(text));
  std::string out;
  for (const Run& r : visual_runs(p, 0, p.text.size())) {
    if (!out.empty()) out += " | ";
    out += r.script + (r.rtl ? "<" : "") + ":" + u32_to_utf8(p.text.substr(r.begin, r.end - r.begin));
  }
  return out;
}

TEST(Paragraph, RunsFollowScriptsAndBidiOrder) {
  struct Case {
    const char* text;
    const char* runs;
  };
  const Case cases[] = {
      {"Hello world", "Latn:Hello world"},
      {"العربية", "Arab<:العربية"},
      // Marks and spaces stay with their letters; a Latin word inside Hebrew goes left of it.
      {"עִבְרִית", "Hebr<:עִבְרִית"},
      {"abc אבג def", "Latn:abc  | Hebr<:אבג | Latn: def"},
      {"שלום abc", "Latn:abc | Hebr<:שלום "},
      // Digits in right-to-left text keep their own left-to-right order.
      {"سنة 2024", "Arab:2024 | Arab<:سنة "},
      {"日本語です", "Hani:日本語です"},
      {"한국어", "Hang:한국어"},
      {"Tiếng Việt", "Latn:Tiếng Việt"},
  };
  for (const Case& c : cases) EXPECT_EQ(runs_of(c.text), c.runs) << c.text;
}

TEST(Paragraph, Utf8RoundTripsAndBrokenBytesBecomeReplacements) {
  const std::string good = "aé汉😀";
  EXPECT_EQ(u32_to_utf8(utf8_to_u32(good)), good);
  EXPECT_EQ(utf8_to_u32("a\xFF"
                        "b"),
            U"a\uFFFDb");
  EXPECT_EQ(utf8_to_u32("\xC3"), U"\uFFFD");            // cut short
  EXPECT_EQ(utf8_to_u32("\xC0\xAF"), U"\uFFFD\uFFFD");  // overlong
  EXPECT_EQ(utf8_to_u32("\xED\xA0\x80").size(), 3u);    // a surrogate is refused byte by byte
}

TEST(Paragraph, LinesMayBreakAtSpacesAndBetweenIdeographsButNotBeforeMarks) {
  Paragraph latin = Paragraph::analyse(U"ab cd");
  EXPECT_FALSE(latin.break_after(0));
  EXPECT_TRUE(latin.break_after(2));
  Paragraph han = Paragraph::analyse(U"汉语");
  EXPECT_TRUE(han.break_after(0));
  Paragraph marked = Paragraph::analyse(utf8_to_u32("عْ"));
  EXPECT_TRUE(marked.joins_previous(1));
  EXPECT_FALSE(marked.break_after(0));
}

}  // namespace
}  // namespace rt
