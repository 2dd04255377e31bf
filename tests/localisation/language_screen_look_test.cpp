/*
 * Drives the language screen on the real renderer, saves pictures of it and checks what can be
 * measured: positions, button states, shaders and image sizes. Each test builds a LookGame, starts
 * it up to its first room and then opens or uses the grid, with the network or a pack taken away
 * where the case needs it. The pictures are not compared with anything here; a test fails over a
 * picture only when it cannot be saved.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "frame/FrameLinks.h"
#include "frame/dialogs/dialog_actions.h"
#include "frame/dialogs/dlg_text.h"
#include "frame/draw/Backend.h"
#include "frame/screens/room_goto.h"
#include "frame/screens/room_numbers.h"
#include "frame/screens/swap_room.h"
#include "frame/stores/stores.h"
#include "frame/view/sprite_geometry.h"
#include "localisation/language/languages.h"
#include "localisation/screen/btn_lang.h"
#include "localisation/screen/lang_control.h"
#include "localisation/screen/lang_grid.h"
#include "platform/network_state.h"
#include "platform/remote_assets_sdk.h"
#include "services/ServicesState.h"
#include "support/GameHarness.h"

namespace localisation::test {
namespace {

// The game on the real renderer and the built data (packs ar de en es fr it ru), started with
// a stored language and a device language.
class LookGame {
 public:
  LookGame(const std::string& stored, const std::string& device, int window_w = 1024) {
    std::filesystem::create_directories(HILLHOP_SCREENSHOT_DIR);
    support::GameOptions o;
    o.built_data = true;
    o.graphics = true;
    o.window_width = window_w;
    g = std::make_unique<support::GameHarness>(o);
    // The link is replaced and the setting stored before start() enters the start room, so the
    // first screen follows from these values: a stored "en" leads to the menu, while "XX" with a
    // pack that cannot be fetched stops at the language screen.
    g->links().get_lang = [device](rt::World&) { return device; };
    g->state().current_mod = stored;
    frame::set_setting(world());
  }
  rt::World& world() { return g->world(); }
  rt::Harness& h() { return g->h(); }
  // Waits up to max_frames for the room with no transition left, then runs one more frame whether
  // or not the wait succeeded. The result is that of the wait.
  bool settle_in(int room, int max_frames = 300) {
    bool in = h().step_until(
        [&] {
          return world().room() == room && !world().exists<frame::swap_room>() &&
                 world().room() != frame::room::free_res_room;
        },
        max_frames);
    h().step();
    return in;
  }
  bool start(int first_screen) {
    g->enter(frame::room::start_room);
    return settle_in(first_screen);
  }
  bool open_screen() {
    frame::room_goto_ext(world(), frame::room::langSel, frame::kCrossFade, true);
    return settle_in(frame::room::langSel);
  }
  // Null when the grid has no button for the code, so tests assert on it before they use it.
  btn_lang* button(const std::string& code) {
    for (auto* b : world().all<btn_lang>())
      if (b->locale == code) return b;
    return nullptr;
  }
  void shoot(const std::string& name) {
    const std::string file = std::string(HILLHOP_SCREENSHOT_DIR) + "/" + name + ".png";
    EXPECT_TRUE(h().screenshot(file)) << file;
  }
  std::unique_ptr<support::GameHarness> g;
};

TEST(LanguageScreenLook, TheGridInALeftToRightAndARightToLeftLanguage) {
  for (const char* lang : {"en", "ar"}) {
    SCOPED_TRACE(lang);
    LookGame s(lang, "en");
    ASSERT_TRUE(s.start(frame::room::menu));
    ASSERT_TRUE(s.open_screen());
    ASSERT_NE(s.button(lang), nullptr);
    EXPECT_EQ(s.button(lang)->sel, 1);
    // The current language takes index 0 of the grid, whose column stands at x 145, whichever way
    // the language is written.
    EXPECT_DOUBLE_EQ(s.button(lang)->x, 145);
    s.shoot(std::string("languages_") + lang);
  }
}

TEST(LanguageScreenLook, TheSuggestedLanguageGlowsAndAPackThatCannotComeIsGreyed) {
  LookGame s("XX", "de");
  // Both calls come before start(), because the first start itself tries to fetch the device's
  // pack. Here that must fail, or the game would go on to the menu instead of stopping at langSel.
  sdk::remote_assets_keep_off_device(s.world(), "sound/de");
  sdk::set_online(s.world(), false);
  ASSERT_TRUE(s.start(frame::room::langSel));
  s.h().step(5);
  // Answers the first-start dialog, which leaves the grid in view with the device's language
  // suggested.
  frame::run_dialog_action(s.world(), "another_lang");
  s.h().step(20);
  btn_lang* de = s.button("de");
  ASSERT_NE(de, nullptr);
  EXPECT_EQ(de->blink, 1);
  EXPECT_TRUE(de->greyed());
  EXPECT_GE(frame::backend(s.world()).shader_named("shd_colf"), 0) << "shd_colf did not compile";
  EXPECT_GE(frame::backend(s.world()).shader_named("shd_desaturateL"), 0) << "shd_desaturateL did not compile";
  s.shoot("languages_first_start_offline");
}

TEST(LanguageScreenLook, ADownloadInProgress) {
  LookGame s("en", "en");
  ASSERT_TRUE(s.start(frame::room::menu));
  // The pack is taken away once the menu is reached but before the grid is built, so the fr button
  // is made as one still to download.
  sdk::remote_assets_keep_off_device(s.world(), "sound/fr");
  ASSERT_TRUE(s.open_screen());
  s.shoot("languages_fr_to_fetch");
  btn_lang* fr = s.button("fr");
  ASSERT_NE(fr, nullptr);
  s.h().tap(0, fr->x, fr->y, false);
  // Ten frames for the press animation, then two fifths of the download, so the picture catches it
  // part way.
  s.h().step(10 + sdk::kDownloadFrames * 2 / 5);
  ASSERT_EQ(s.world().first<lang_control>()->load, 1);
  s.shoot("languages_download");
}

// Every language's own name fits inside its button's frame, the 22 of them laid out as the
// grid lays them out (a wide window shows the last column), marked in turn.
TEST(LanguageScreenLook, EveryNameFitsItsFrame) {
  LookGame s("en", "en", 1440);
  ASSERT_TRUE(s.start(frame::room::menu));
  ASSERT_TRUE(s.open_screen());
  // Clears the buttons of the real listing, so that only those created below are in the final
  // picture.
  s.world().each<btn_lang>([](btn_lang& b) { b.destroy(); });
  for (std::size_t k = 0; k < kLanguageCodes.size(); ++k) {
    const std::string code(kLanguageCodes[k]);
    SCOPED_TRACE(code);
    const GridPoint at = lang_grid_point(static_cast<int>(k));
    auto& b = s.world().create<btn_lang>(at.x, at.y, -1);
    // Even indexes get the second argument and odd ones the last, so neighbouring buttons carry
    // different marks.
    b.set_up(code, k % 2 == 0, false, k % 2 == 1);
    const auto name = frame::image_info(s.world(), b.text_spr.id());
    const auto box = frame::image_info(s.world(), b.sprite_index);
    ASSERT_TRUE(name && box);
    EXPECT_LE(name->width, 0.8 * box->width);
    // The mark is 44 wide and centred 80 to the right of the button, so half the name may take 80
    // - 22 = 58 and the whole name 116.
    EXPECT_LE(b.x + name->width / 2.0, b.x + 80 - 44 / 2.0);  // clear of the mark at its right
    EXPECT_LE(name->height, box->height - 2 * 5);              // drawn 5 px above the centre
  }
  s.h().step(2);
  s.shoot("languages_all_names");
}

TEST(LanguageScreenLook, ADialogOpenedAfterTheScreenShowsTheNewLanguage) {
  LookGame s("en", "en");
  ASSERT_TRUE(s.start(frame::room::menu));
  auto& texts = s.world().state<services::ServicesState>().spr_text;
  // Measured before the language changes. texts refers to the live state, so index 14 gives the
  // new language's image when it is read again below.
  const auto english = frame::image_info(s.world(), texts[14].id());
  ASSERT_TRUE(english);
  ASSERT_TRUE(s.open_screen());
  btn_lang* de = s.button("de");
  ASSERT_NE(de, nullptr);
  s.h().tap(0, de->x, de->y, false);
  ASSERT_TRUE(s.settle_in(frame::room::menu));
  s.h().back_key();
  s.h().step(3);
  auto* text = s.world().first<frame::dlg_text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->spr_text, texts[14].id());
  const auto german = frame::image_info(s.world(), text->spr_text);
  ASSERT_TRUE(german);
  // Packs width and height into one number, so a change in either counts: 200 by 30 gives 2000030.
  // The check relies on the two texts differing in size.
  EXPECT_NE(german->width * 10000 + german->height, english->width * 10000 + english->height);
  s.shoot("exit_dialog_after_language_screen");
}

}  // namespace
}  // namespace localisation::test
