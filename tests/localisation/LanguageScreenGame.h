#pragma once
#include <memory>
#include <string>
#include <vector>

#include "frame/FrameState.h"
#include "frame/screens/room_goto.h"
#include "frame/screens/room_numbers.h"
#include "frame/screens/swap_room.h"
#include "frame/stores/stores.h"
#include "localisation/screen/btn_lang.h"
#include "localisation/screen/btn_loc_back.h"
#include "localisation/screen/lang_control.h"
#include "runtime/storage/ProtectedStore.h"
#include "support/GameHarness.h"

namespace localisation::test {

// The whole game, headless, on a data folder with voice packs for the given codes (one clip
// each), started as a player starts it, with a device language and a stored one.
class LanguageScreenGame {
 public:
  LanguageScreenGame(const std::vector<std::string>& packs, const std::string& device, const std::string& stored)
      : data(std::make_shared<support::DataRoot>()) {
    data->add_frame_pictures();
    for (const char* p : {"lang/spr_language_inactive_frame.png", "lang/spr_check.png", "lang/spr_download.png",
                          "lang/spr_no_wifi.png", "lang/progress_empty.png", "lang/progress_full.png",
                          "background/spr_parentalBack.png"})
      data->write(p);
    for (const auto& code : packs) data->write("sound/" + code + "/hello.ogg", std::string(1000, 'v'));
    g = std::make_unique<support::GameHarness>(rt::kOsDesktop, data);
    g->device_language = device;
    auto setting = frame::default_settings();
    setting["lang"] = stored;
    rt::protected_store::save(g->h().save_dir() / "setting.json", setting);
  }

  rt::World& world() { return g->world(); }
  rt::Harness& h() { return g->h(); }
  std::string& current_mod() { return g->state().current_mod; }
  std::string stored_lang() { return (*h().load_store("setting.json"))["lang"]; }

  // From the start room to the first screen, its transition over.
  bool start() {
    g->enter(frame::room::start_room);
    return h().step_until([&] { return settled() && world().room() != frame::room::start_room; }, 300);
  }
  // Steps until the room is entered and its transition is over.
  bool settle_in(int room, int max_frames = 200) {
    return h().step_until([&] { return settled() && world().room() == room; }, max_frames);
  }
  // The language screen as the menu's language button opens it.
  bool open_screen() {
    frame::room_goto_ext(world(), frame::room::langSel, frame::kCrossFade, true);
    return settle_in(frame::room::langSel);
  }

  lang_control* control() { return world().first<lang_control>(); }
  btn_loc_back* back() { return world().first<btn_loc_back>(); }
  btn_lang* button(const std::string& code) {
    for (auto* b : world().all<btn_lang>())
      if (b->locale == code) return b;
    return nullptr;
  }
  std::vector<std::string> grid() {
    std::vector<std::string> codes;
    for (auto* b : world().all<btn_lang>()) codes.push_back(b->locale);
    return codes;
  }
  // A tap and the press animation until the click.
  void tap(const rt::Instance& at) {
    h().tap(0, at.x, at.y, false);
    h().step(10);
  }

  std::shared_ptr<support::DataRoot> data;
  std::unique_ptr<support::GameHarness> g;

 private:
  bool settled() {
    return world().room() != frame::room::free_res_room && !world().exists<frame::swap_room>();
  }
};

}  // namespace localisation::test
