#include <gtest/gtest.h>

#include "LanguageScreenGame.h"
#include "frame/dialogs/dialog_actions.h"
#include "frame/dialogs/dlg.h"
#include "frame/draw/image_cache.h"
#include "platform/network_state.h"
#include "platform/remote_assets_sdk.h"
#include "services/host/service_host.h"

namespace localisation::test {
namespace {

const char* const kGermanExit = "Bist du sicher, dass du aufhören willst?";
const char* const kEnglishExit = "Are you sure you want to quit?";

std::string open_dialog_name(rt::World& world) {
  auto* d = world.first<frame::dlg>();
  return d ? d->name : "";
}

TEST(LanguageScreen, AFirstStartWithTheDevicesPackGoesStraightToTheMenuInItsLanguage) {
  LanguageScreenGame s({"de", "en", "fr"}, "de", "XX");
  int grid_buttons_seen = 0;
  s.g->enter(frame::room::start_room);
  ASSERT_TRUE(s.h().step_until(
      [&] {
        grid_buttons_seen += s.world().count<btn_lang>();
        return s.world().room() == frame::room::menu;
      },
      300));
  EXPECT_EQ(grid_buttons_seen, 0);
  EXPECT_EQ(s.current_mod(), "de");
  EXPECT_EQ(s.stored_lang(), "de");
  EXPECT_EQ(s.world().first<services::service_host>()->caption(14), kGermanExit);
}

TEST(LanguageScreen, AFirstStartWithoutThePackWaitsOnTheGridWithEnglishFirst) {
  LanguageScreenGame s({"ar", "fr"}, "de", "XX");
  ASSERT_TRUE(s.start());
  ASSERT_EQ(s.world().room(), frame::room::langSel);
  EXPECT_EQ(s.grid(), (std::vector<std::string>{"en", "ar", "fr"}));
  EXPECT_DOUBLE_EQ(s.button("en")->x, 145);
  EXPECT_DOUBLE_EQ(s.button("en")->y, 170);
  for (auto* b : s.world().all<btn_lang>()) {
    EXPECT_EQ(b->sel, 0) << b->locale;
    EXPECT_EQ(b->blink, 0) << b->locale;
    EXPECT_EQ(b->download, 0) << b->locale;
  }
  // The back button is hidden and the back key goes nowhere: a language must be chosen.
  EXPECT_FALSE(s.back()->visible);
  s.h().back_key();
  s.h().step(30);
  EXPECT_EQ(s.world().room(), frame::room::langSel);
  EXPECT_EQ(s.stored_lang(), "XX");

  s.tap(*s.button("fr"));
  ASSERT_TRUE(s.settle_in(frame::room::menu));
  EXPECT_EQ(s.stored_lang(), "fr");
}

TEST(LanguageScreen, TheCurrentLanguageComesFirstAndSelectedAndTheBackButtonReturns) {
  LanguageScreenGame s({"ar", "de"}, "de", "ko");
  ASSERT_TRUE(s.start());
  ASSERT_TRUE(s.open_screen());
  EXPECT_EQ(s.grid(), (std::vector<std::string>{"ko", "ar", "de", "en"}));
  EXPECT_EQ(s.button("ko")->sel, 1);
  EXPECT_EQ(s.button("de")->blink, 0);  // a language is set: nothing is suggested
  ASSERT_TRUE(s.back()->visible);
  s.tap(*s.back());
  ASSERT_TRUE(s.settle_in(frame::room::menu));
  EXPECT_EQ(s.current_mod(), "ko");
}

TEST(LanguageScreen, ADownloadCancelledHalfWayLeavesTheOldLanguageAndAFinishedOneStoresTheNew) {
  LanguageScreenGame s({"de", "fr"}, "en", "fr");
  ASSERT_TRUE(s.start());
  sdk::remote_assets_keep_off_device(s.world(), "sound/de");
  ASSERT_TRUE(s.open_screen());
  ASSERT_EQ(s.button("de")->download, 1);
  EXPECT_EQ(s.button("fr")->download, 0);

  s.tap(*s.button("de"));
  lang_control* control = s.control();
  ASSERT_EQ(control->load, 1);
  EXPECT_TRUE(s.grid().empty());
  s.h().step(sdk::kDownloadFrames / 2 - 10);
  EXPECT_GT(control->dl, 0);
  EXPECT_LT(control->dl, control->dl_size);
  s.tap(*s.back());  // cancels, and the screen stays
  EXPECT_EQ(control->load, 0);
  EXPECT_EQ(s.grid(), (std::vector<std::string>{"fr", "de", "en"}));
  s.h().step(sdk::kDownloadFrames);
  // Late words of the old download change nothing: no second grid, no dialog, no language.
  s.h().post_async({{"id", "remote_assets"}, {"status", "error"}});
  s.h().post_async({{"id", "remote_assets"}, {"status", "complete"}});
  s.h().step(30);
  EXPECT_EQ(s.grid(), (std::vector<std::string>{"fr", "de", "en"}));
  EXPECT_FALSE(s.world().exists<frame::dlg>());
  EXPECT_EQ(s.world().room(), frame::room::langSel);
  EXPECT_EQ(s.current_mod(), "fr");
  EXPECT_EQ(s.stored_lang(), "fr");

  s.tap(*s.button("de"));
  ASSERT_TRUE(s.settle_in(frame::room::menu, sdk::kDownloadFrames + 100));
  EXPECT_EQ(s.stored_lang(), "de");
  EXPECT_TRUE(sdk::remote_assets_on_device(s.world(), "sound/de"));
}

// With a language set, a pack that cannot come (no network, or the download fails) brings
// the network dialog over the grid.
TEST(LanguageScreen, OfflineOrAFailedDownloadShowsTheNetworkDialog) {
  for (bool offline : {true, false}) {
    SCOPED_TRACE(offline ? "offline" : "download fails");
    LanguageScreenGame s({"de", "fr"}, "en", "fr");
    ASSERT_TRUE(s.start());
    sdk::remote_assets_keep_off_device(s.world(), "sound/de");
    if (offline) sdk::set_online(s.world(), false);
    sdk::remote_assets_fail_at(s.world(), 0.5);
    ASSERT_TRUE(s.open_screen());
    s.h().step();
    EXPECT_EQ(s.button("de")->greyed(), offline);
    s.tap(*s.button("de"));
    s.h().step(sdk::kDownloadFrames);
    EXPECT_EQ(open_dialog_name(s.world()), "no_inet");
    EXPECT_EQ(s.control()->load, 0);
    EXPECT_EQ(s.grid(), (std::vector<std::string>{"fr", "de", "en"}));
    EXPECT_EQ(s.current_mod(), "fr");
    EXPECT_FALSE(sdk::remote_assets_downloading(s.world()));
    // The back key closes the dialog and leaves the player on the grid.
    s.h().back_key();
    s.h().step(30);
    EXPECT_FALSE(s.world().exists<frame::dlg>());
    EXPECT_EQ(s.world().room(), frame::room::langSel);
  }
}

// Greyed for want of a network, a button still reads which language it is: the no-network
// mark stands inside the frame and clear of the band the name may fill (up to the marks at
// its right, as wide on the left).
TEST(LanguageScreen, TheNoNetworkMarkLeavesTheNameToBeRead) {
  LanguageScreenGame s({"de", "fr"}, "en", "fr");
  constexpr int kFrameW = 230, kMarkW = 44, kWifiW = 56, kWifiH = 48;
  auto& sizes = s.g->platform.sizes;
  sizes["spr_language_inactive_frame.png"] = support::FakePlatform::box(kFrameW, 96);
  sizes["spr_check.png"] = sizes["spr_download.png"] = support::FakePlatform::box(kMarkW, kMarkW);
  sizes["spr_no_wifi.png"] = support::FakePlatform::box(kWifiW, kWifiH);
  ASSERT_TRUE(s.start());
  sdk::remote_assets_keep_off_device(s.world(), "sound/de");
  sdk::set_online(s.world(), false);
  ASSERT_TRUE(s.open_screen());
  btn_lang* de = s.button("de");
  ASSERT_TRUE(de && de->greyed());
  auto& drawn = s.g->platform.drawn;
  drawn.clear();
  s.h().step();
  const int wifi = frame::cached_sprite(s.world(), "wifi");
  int marks = 0;
  for (const auto& d : drawn) {
    if (d.sprite != wifi) continue;
    ++marks;
    const double half = kWifiW * d.xscale / 2;
    const double name_half = 80 - kMarkW / 2.0;
    EXPECT_TRUE(d.x + half <= de->x - name_half || d.x - half >= de->x + name_half) << d.x;
    EXPECT_GE(d.x - half, de->x - kFrameW / 2.0);
    EXPECT_LE(d.x + half, de->x + kFrameW / 2.0);
  }
  EXPECT_EQ(marks, 1);
}

// A first start whose device language has a pack still to fetch fetches it; offline, the
// first-start dialog offers it again, English, or the grid.
TEST(LanguageScreen, AFirstStartOfflineOffersTheDevicesPackEnglishOrTheGrid) {
  LanguageScreenGame s({"de", "fr"}, "de", "XX");
  sdk::remote_assets_keep_off_device(s.world(), "sound/de");
  sdk::set_online(s.world(), false);
  ASSERT_TRUE(s.start());
  ASSERT_EQ(s.world().room(), frame::room::langSel);
  s.h().step(2);
  ASSERT_EQ(open_dialog_name(s.world()), "start_lang");
  EXPECT_EQ(s.g->platform.toasts, (std::vector<std::string>{"Check your network connection"}));

  // Retries without network: the toast at most once every 3 seconds.
  for (int i = 0; i < 5; ++i) {
    frame::run_dialog_action(s.world(), "retry_download");
    s.h().step(20);
  }
  EXPECT_EQ(s.g->platform.toasts.size(), 1u);
  s.h().step(3 * 60);
  frame::run_dialog_action(s.world(), "retry_download");
  EXPECT_EQ(s.g->platform.toasts.size(), 2u);

  // Another language: the grid behind, the device's language suggested.
  frame::run_dialog_action(s.world(), "another_lang");
  s.h().step(2);
  EXPECT_FALSE(s.world().exists<frame::dlg>());
  EXPECT_EQ(s.grid(), (std::vector<std::string>{"de", "fr", "en"}));
  EXPECT_EQ(s.button("de")->blink, 1);
  EXPECT_TRUE(s.button("de")->greyed());

  // Back online, a retry fetches the pack and the game goes on in German.
  s.tap(*s.button("de"));
  ASSERT_EQ(open_dialog_name(s.world()), "start_lang");
  sdk::set_online(s.world(), true);
  frame::run_dialog_action(s.world(), "retry_download");
  s.h().step();
  EXPECT_EQ(s.control()->load, 1);
  EXPECT_FALSE(s.world().exists<frame::dlg>());
  ASSERT_TRUE(s.settle_in(frame::room::menu, sdk::kDownloadFrames + 100));
  EXPECT_EQ(s.stored_lang(), "de");
}

TEST(LanguageScreen, StartInEnglishLeavesForTheMenu) {
  LanguageScreenGame s({"de"}, "de", "XX");
  sdk::remote_assets_fail_at(s.world(), 0);
  sdk::remote_assets_keep_off_device(s.world(), "sound/de");
  ASSERT_TRUE(s.start());
  s.h().step(5);
  ASSERT_EQ(open_dialog_name(s.world()), "start_lang");
  frame::run_dialog_action(s.world(), "def_lang");
  ASSERT_TRUE(s.settle_in(frame::room::menu));
  EXPECT_EQ(s.stored_lang(), "en");
}

TEST(LanguageScreen, LeavingTheScreenRenewsTheDialogTexts) {
  LanguageScreenGame s({"de"}, "en", "en");
  ASSERT_TRUE(s.start());
  auto* host = s.world().first<services::service_host>();
  ASSERT_EQ(host->caption(14), kEnglishExit);
  ASSERT_TRUE(s.open_screen());
  s.tap(*s.button("de"));
  ASSERT_TRUE(s.settle_in(frame::room::menu));
  EXPECT_EQ(host->caption(14), kGermanExit);
  EXPECT_EQ(host->caption(17), "retry download");  // the download buttons stay English
}

}  // namespace
}  // namespace localisation::test
