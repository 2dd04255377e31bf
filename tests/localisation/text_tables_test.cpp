/*
 * Checks the texts at three levels: the plain column lookups, the readers that follow the current
 * language of the frame state, and the links the frame calls after registration. Each test starts
 * with a harness of its own, sets a language with use() and then reads. Misses are judged by
 * counting log lines that begin with "text: ". Those counts add up over a test, so the order of
 * the reads matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/FrameLinks.h"
#include "frame/FrameState.h"
#include "localisation/language/languages.h"
#include "localisation/register_localisation.h"
#include "localisation/text/LocTable.h"
#include "localisation/text/dialog_texts.h"
#include "localisation/text/ui_texts.h"
#include "runtime/harness/Harness.h"

namespace localisation {
namespace {

class TextTables : public ::testing::Test {
 protected:
  rt::World& world() { return harness.world(); }
  // Only the frame state changes here; a LocTable filled earlier has to be rebuilt by
  // tuvra_loc_text() or tuvra_change_loc().
  void use(const std::string& lang) { world().state<frame::FrameState>().current_mod = lang; }
  // A running total since the harness was made: adding a read that misses shifts every later count
  // in the same test.
  std::size_t text_lines() { return world().log().lines_starting_with("text: ").size(); }

  rt::Harness harness;
};

// Japanese and Hebrew have interface texts of their own but read the dialogs in English;
// none chosen yet reads English everywhere.
TEST_F(TextTables, EachLanguageReadsItsOwnColumnOrEnglish) {
  // no_coins is an interface text, the other three are dialog texts. That split is what shows the
  // mixed languages: "ja" expects Japanese in the first field and English in the rest.
  struct Case {
    const char* lang;
    const char* no_coins;
    const char* exit;
    const char* like_game;
    const char* no_internet;
  };
  const Case cases[] = {
      {"de", "Nicht genug Münzen", "Bist du sicher, dass du aufhören willst?", "Gefällt dir unser Spiel?",
       "Hoppla. Keine Internetverbindung!"},
      {"ja", "コインが足りない", "Are you sure you want to quit?", "Like our game?",
       "Oops. No internet connection!"},
      {"he", "לא מספיק מטבעות", "Are you sure you want to quit?", "Like our game?",
       "Oops. No internet connection!"},
      {"XX", "Not enough coins", "Are you sure you want to quit?", "Like our game?",
       "Oops. No internet connection!"},
      {"th", "เหรียญไม่พอ", "คุณแน่ใจหรือว่าคุณต้องการออก?", "ชอบเกมของเราหรือไม่?",
       "อุ๊ปส์  ไม่มีการเชื่อมต่ออินเทอร์เน็ต!"},
      {"fa", "سکه های کافی نیست", "آیا مطمئن هستی که می خواهی بازی را ترک کنی؟", "بازی ما را دوست دارید؟",
       "اوه...اتصال شبکه یافت نشد!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    use(c.lang);
    EXPECT_EQ(get_text(world(), "car_menu_no_coins"), c.no_coins);
    // Naming the language outright must give the same text as reading it from the frame state.
    EXPECT_EQ(get_text(world(), "car_menu_no_coins", c.lang), c.no_coins);
    // A new table for each case, so that no text of the previous language can satisfy the checks.
    LocTable table;
    tuvra_loc_text(world(), table);
    EXPECT_EQ(tuvra_get_loc_text(world(), table, "exit"), c.exit);
    EXPECT_EQ(tuvra_get_loc_text(world(), table, "like_game"), c.like_game);
    EXPECT_EQ(tuvra_get_loc_text(world(), table, "no_internet"), c.no_internet);
  }
  // English dialogs for "ja" and "he", and English everywhere for "XX", are regular results and
  // log nothing, unlike the unknown "sv" in the fallback test.
  EXPECT_EQ(text_lines(), 0u);
}

TEST_F(TextTables, EveryLanguageHasEveryText) {
  int own_columns = 0;
  for (std::string_view lang : kLanguageCodes) {
    SCOPED_TRACE(std::string(lang));
    for (std::string_view key : ui_text_keys()) {
      auto text = ui_text(key, lang);
      // Stops the test before the next line dereferences a lookup that found nothing.
      ASSERT_TRUE(text) << key;
      EXPECT_FALSE(text->empty()) << key;
    }
    for (std::string_view key : kDialogTextKeys) {
      auto text = dialog_text(key, lang);
      ASSERT_TRUE(text) << key;
      EXPECT_FALSE(text->empty()) << key;
    }
    // Adds 1 for a language with dialogs of its own and 0 for one that reads them in English.
    own_columns += has_dialog_column(lang);
    // Codes without a name also read "English", so a listed language that lacks its name fails
    // here.
    EXPECT_EQ(get_lang_name(lang) == "English", lang == "en");
  }
  // Giving another language in the list its own dialog column raises this number.
  EXPECT_EQ(own_columns, 19);
  for (const char* lang : {"he", "ja", "ko"}) EXPECT_FALSE(has_dialog_column(lang)) << lang;
  // Every other code reads the English column.
  for (const char* lang : {"he", "ja", "ko", "XX", "sv", ""})
    for (std::string_view key : kDialogTextKeys)
      EXPECT_EQ(dialog_text(key, lang), dialog_text(key, "en")) << lang << " " << key;
}

// Marks and punctuation that an editor or a normalising tool would silently drop.
TEST_F(TextTables, TextsKeepTheirMarksAndSpacing) {
  EXPECT_EQ(get_lang_name("fa"), "\u0641\u0627\u0631\u0652\u0633\u0650\u0649");
  EXPECT_EQ(get_lang_name("he"), "\u05E2\u05B4\u05D1\u05B0\u05E8\u05B4\u05D9\u05EA");
  EXPECT_EQ(get_lang_name("vi"), "Ti\u1EBFng Vi\u1EC7t");
  EXPECT_EQ(dialog_text("other_games", "fr"), "D\u2019autres jeux");
  EXPECT_EQ(dialog_text("rate_it", "fr"), "Notez-le !");
  // Looks for two spaces between the Thai mark and the next letter; a tool that folds them into
  // one makes the search fail.
  EXPECT_NE(dialog_text("no_internet", "th")->find("\u0E4C  \u0E44"), std::string_view::npos);
  EXPECT_EQ(dialog_text("exit", "zh"), "你确定你要退出吗？");
  EXPECT_EQ(get_lang_name("sv"), "English");
  EXPECT_EQ(get_lang_name("XX"), "English");
}

TEST_F(TextTables, MissingLanguagesAndKeysFallBackWithOneLine) {
  use("sv");
  EXPECT_EQ(get_text(world(), "car_menu_no_coins"), "Not enough coins");
  EXPECT_EQ(text_lines(), 1u);
  // The language given here overrides the current "sv", so the key is the only miss: it comes back
  // as its own text and adds one line, from 1 to 2.
  EXPECT_EQ(get_text(world(), "no_such_key", "de"), "no_such_key");
  EXPECT_EQ(text_lines(), 2u);
  LocTable table;
  tuvra_loc_text(world(), table);
  EXPECT_EQ(text_lines(), 3u);
  // The missing language was reported when the table was filled, so reading a known key from it
  // logs nothing; the count goes from 3 to 4 only with the unknown key below.
  EXPECT_EQ(tuvra_get_loc_text(world(), table, "ok"), "Ok");
  EXPECT_EQ(tuvra_get_loc_text(world(), table, "no_such_key"), "no_such_key");
  EXPECT_EQ(text_lines(), 4u);
  // Lists that lost a text still read English rather than an empty caption.
  use("de");
  tuvra_loc_text(world(), table);
  // Leaves loc_key one longer than loc_val, so the key that lost its text points past the end of
  // the values. The German reload logs nothing, and the English fallback brings the count from 4
  // to 5.
  table.loc_val.pop_back();
  EXPECT_EQ(tuvra_get_loc_text(world(), table, "rate_us"), "Rate us");
  EXPECT_EQ(text_lines(), 5u);
}

TEST_F(TextTables, ChangingTheLanguageRebuildsTheTextsOnly) {
  use("ru");
  LocTable table;
  tuvra_loc_text(world(), table);
  // A copy, since the table itself is changed below and must be compared with its earlier keys.
  const auto keys = table.loc_key;
  // Spelled in Cyrillic letters, so it is a different string from the Latin "Ok" expected after
  // the change, although the two look alike.
  EXPECT_EQ(tuvra_get_loc_text(world(), table, "ok"), "Ок");
  use("fr");
  tuvra_change_loc(world(), table);
  EXPECT_EQ(tuvra_get_loc_text(world(), table, "ok"), "Ok");
  EXPECT_EQ(tuvra_get_loc_text(world(), table, "other_games"), "D\u2019autres jeux");
  EXPECT_EQ(table.loc_key, keys);
  // The loop below indexes the values by key position, so the sizes must match before it runs.
  ASSERT_EQ(table.loc_val.size(), keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(table.loc_val[i], *dialog_text(keys[i], "fr"));
}

TEST_F(TextTables, TheFrameReadsTheCurrentLanguageThroughItsLinks) {
  // Has to come before the links are called, as it is what connects them to the text readers.
  register_localisation(world());
  auto& links = world().state<frame::FrameLinks>();
  use("ja");
  EXPECT_EQ(links.get_text(world(), "car_menu_no_coins"), "コインが足りない");
  EXPECT_EQ(links.dialog_text(world(), "exit"), "Are you sure you want to quit?");
  // No second registration follows: the links must look up the language at each call.
  use("uk");
  EXPECT_EQ(links.dialog_text(world(), "like_game"), "Подобаєтся гра?");
  EXPECT_EQ(links.dialog_text(world(), "nope"), "nope");
  // The one line comes from "nope"; the English dialog read under "ja" is not counted as a miss.
  EXPECT_EQ(text_lines(), 1u);
}

}  // namespace
}  // namespace localisation
