#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frame/dialogs/dlg.h"
#include "frame/screens/room_numbers.h"
#include "frame/screens/swap_room.h"
#include "frame/stores/stores.h"
#include "services/host/service_host.h"
#include "support/GameHarness.h"

namespace services {
namespace {

// The host's dialog text images read the language current when it is made; the download
// buttons of the first-start dialog stay English.
TEST(HostTexts, CaptionsComeFromTheDialogTextsOfTheLanguage) {
  struct Case {
    const char* lang;
    const char* exit;
    const char* rate_text;
    const char* ok;
  };
  const Case cases[] = {
      {"de", "Bist du sicher, dass du aufhören willst?", "Gefällt dir unser Spiel?\nBewerte es!", "Ok"},
      {"ja", "Are you sure you want to quit?", "Like our game?\nRate it!", "Ok"},
      {"ar", "هل أنت واثق من أنك تريد الاغلاق؟", "هل أعجبتك لعبتنا؟\nاترك لنا تقييما!", "حسنا"},
      {"XX", "Are you sure you want to quit?", "Like our game?\nRate it!", "Ok"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    support::GameHarness g;
    g.state().current_mod = c.lang;
    auto& host = g.world().create<service_host>(0, 0);
    EXPECT_EQ(host.caption(14), c.exit);
    EXPECT_EQ(host.caption(11), c.rate_text);
    EXPECT_EQ(host.caption(7), c.ok);
    EXPECT_EQ(host.caption(20), host.caption(8));
    EXPECT_EQ(host.caption(17), "retry download");
    EXPECT_EQ(host.caption(19), "select another language");
    EXPECT_EQ(host.caption(5), "");
  }
}

// The exit dialog as a player with a stored language meets it, for people to look at.
TEST(HostTexts, ExitDialogInEachScript) {
  std::filesystem::create_directories("screenshots");
  for (const char* lang : {"ar", "fa", "hi", "th", "ja", "ru", "he"}) {
    SCOPED_TRACE(lang);
    support::GameOptions o;
    o.built_data = true;
    o.graphics = true;
    support::GameHarness g(o);
    g.state().current_mod = lang;
    frame::set_setting(g.world());
    g.enter(frame::room::start_room);
    rt::Harness& h = g.h();
    ASSERT_TRUE(h.step_until(
        [&] { return g.world().room() == frame::room::menu && !g.world().exists<frame::swap_room>(); }, 120));
    h.step();
    h.back_key();
    h.step(2);
    ASSERT_TRUE(g.world().exists<frame::dlg>());
    EXPECT_EQ(g.state().current_mod, lang);
    ASSERT_TRUE(h.screenshot(std::string("screenshots/exit_dialog_") + lang + ".png"));
  }
}

}  // namespace
}  // namespace services
