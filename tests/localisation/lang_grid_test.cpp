/*
 * Checks two plain functions of the language grid from tables, without a running game: where the
 * button of a given index stands, and in which order the codes come. Each row is traced, so a
 * failure names it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localisation/screen/lang_grid.h"

namespace localisation {
namespace {

TEST(LangGrid, AFirstColumnOfFourThenColumnsOfFive) {
  struct Case {
    int k;
    double x, y;
  };
  // Columns are 245 apart and rows 110. Index 18 is 14 past the first four, so it is row 4 of
  // column 3: 145 + 3 * 245 = 880 and 60 + 4 * 110 = 500.
  const Case cases[] = {{0, 145, 170}, {3, 145, 500},  {4, 390, 60},   {8, 390, 500},
                        {9, 635, 60},  {18, 880, 500}, {19, 1125, 60}, {21, 1125, 280}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k);
    EXPECT_DOUBLE_EQ(lang_grid_point(c.k).x, c.x);
    EXPECT_DOUBLE_EQ(lang_grid_point(c.k).y, c.y);
  }
}

TEST(LangGrid, TheCurrentOrSuggestedLanguageComesFirstAndEveryCodeOnce) {
  using List = std::vector<std::string>;
  struct Case {
    const char* what;
    List list;
    std::string current, device;
    List order;
  };
  const Case cases[] = {
      {"nothing chosen, the device's pack listed", {"ar", "de", "en"}, "XX", "de", {"de", "ar", "en"}},
      {"nothing chosen, no pack for the device", {"ar", "de", "en"}, "XX", "ja", {"en", "ar", "de"}},
      {"the current language without a pack", {"ar", "en"}, "ko", "de", {"ko", "ar", "en"}},
      {"the current language listed", {"ar", "de", "en"}, "de", "ar", {"de", "ar", "en"}},
      {"an empty listing", {"en"}, "XX", "de", {"en"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(lang_grid_order(c.list, c.current, c.device), c.order);
  }
}

}  // namespace
}  // namespace localisation
