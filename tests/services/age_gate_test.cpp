/*
 * Posts SDK consent messages to a running game and checks the two traces they leave: an analytics
 * event and a flag in an ini file. A message is posted first and a step follows to let the game
 * handle it, after which both files are read from the harness's save directory. The last test
 * needs no game and looks up the age gate's texts by language code and index.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "frame/screens/room_numbers.h"
#include "platform/analytics_sdk.h"
#include "runtime/storage/IniFile.h"
#include "services/gates/age/age_texts.h"
#include "support/GameHarness.h"

namespace services {
namespace {

// The JSON texts of the "ads_counter" events the analytics stand-in wrote, in order.
std::vector<std::string> ads_counter_events(support::GameHarness& g) {
  std::vector<std::string> out;
  std::ifstream in(g.h().save_dir() / sdk::kAnalyticsFile);
  for (std::string line; std::getline(in, line);) {
    // Parsing without exceptions turns a broken line into a discarded value, which is not an
    // object and is skipped. A file that does not exist gives an empty list.
    auto j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_object() && j.value("event", "") == "ads_counter") out.push_back(j.value("json", ""));
  }
  return out;
}

nlohmann::json cmp(const char* action) { return {{"id", "ad_sdk"}, {"type", "cmp"}, {"action", action}}; }

// The game started as a player starts it: the age-gate controller is among the first things made.
struct ControllerGame {
  // Three frames pass before a test posts anything, so that the controller is there to receive it.
  ControllerGame() : g(options()) { g.h().step(3); }
  static support::GameOptions options() {
    support::GameOptions o;
    o.first_room = frame::room::start_room;
    return o;
  }
  std::filesystem::path consent_file() { return g.h().save_dir() / "consent_info"; }
  support::GameHarness g;
};

TEST(ConsentReport, SentOncePerInstallationAndRecordedInTheIniFile) {
  ControllerGame c;
  c.g.h().post_async(cmp("consent_get"));
  c.g.h().step();
  // The repeat comes after a step of its own, so the first message has already been handled when
  // it arrives.
  c.g.h().post_async(cmp("consent_get"));
  c.g.h().step();
  EXPECT_EQ(ads_counter_events(c.g), std::vector<std::string>{R"({"consent":"1"})"});
  EXPECT_EQ(rt::IniFile::load(c.consent_file()).read_real("consent", "init", 0), 1);
}

TEST(ConsentReport, AStoredReportFromAnEarlierRunSendsNothingAndADamagedFileCountsAsNone) {
  struct Case {
    const char* what;
    const char* file;
    std::size_t sent;
  };
  const Case cases[] = {
      {"reported before", "[consent]\ninit=1\n", 0},
      {"damaged", "\x01\x02 not an ini [[[\n", 1},
      {"other key only", "[consent]\nother=7\n", 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ControllerGame c;
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // message is posted. The game is already running by then, so the stored flag has to be looked
    // up when the message arrives, not at the start.
    std::ofstream(c.consent_file()) << k.file;
    c.g.h().post_async(cmp("consent_get"));
    c.g.h().step();
    EXPECT_EQ(ads_counter_events(c.g).size(), k.sent);
    // The flag must read 1 in all three cases, whether it was there before or has just been
    // written over a damaged or incomplete file.
    EXPECT_EQ(rt::IniFile::load(c.consent_file()).read_real("consent", "init", 0), 1);
  }
}

TEST(ConsentReport, OtherSendersTypesAndActionsAreIgnored) {
  ControllerGame c;
  // The first three messages each have one wrong field, in turn type, id and action, and the
  // fourth is a plain string without fields.
  for (nlohmann::json m : {nlohmann::json{{"id", "ad_sdk"}, {"type", "banner"}, {"action", "consent_get"}},
                           nlohmann::json{{"id", "remote_config"}, {"type", "cmp"}, {"action", "consent_get"}},
                           cmp("something_else"), nlohmann::json("not a map")})
    c.g.h().post_async(m);
  c.g.h().step();
  EXPECT_TRUE(ads_counter_events(c.g).empty());
  // No file at all shows that nothing was recorded, not even a zero.
  EXPECT_FALSE(std::filesystem::exists(c.consent_file()));
}

TEST(AgeTexts, OwnTextsForSixLanguagesAndEnglishForEveryOther) {
  struct Case {
    const char* code;
    const char* confirm;
    const char* link;
    const char* ok;
    const char* cancel;
  };
  const Case cases[] = {
      {"de", "Bestätigen", "Datenschutzerklärung", "OK", "Abbrechen"},
      {"fr", "Confirmer", "Politique de confidentialité", "D'accord", "Annuler"},
      {"pl", "Potwierdź", "Polityka prywatności", "OK", "Anuluj"},
      {"pt", "Confirmar", "Política de privacidade", "OK", "Cancelar"},
      {"ja", "Confirm", "Privacy policy", "OK", "Cancel"},
      {"XX", "Confirm", "Privacy policy", "OK", "Cancel"},
  };
  // Index 1 of the first table is the confirm button and 2 the link; in the second table they are
  // OK and cancel. Japanese and the unknown code XX both fall back to English.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(get_age_loc_text1(c.code, 1), c.confirm);
    EXPECT_EQ(get_age_loc_text1(c.code, 2), c.link);
    EXPECT_EQ(get_age_loc_text2(c.code, 1), c.ok);
    EXPECT_EQ(get_age_loc_text2(c.code, 2), c.cancel);
  }
  // Spanish and Italian complete the six languages, checked here through index 0 of each table.
  EXPECT_EQ(get_age_loc_text2("es", 0), "Año");
  EXPECT_TRUE(get_age_loc_text1("it", 0).starts_with("Prima che i tuoi figli"));
}

}  // namespace
}  // namespace services
