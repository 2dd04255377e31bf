#include "localisation/screen/lang_control.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "frame/FrameState.h"
#include "frame/dialogs/dialog_actions.h"
#include "frame/dialogs/dlg.h"
#include "frame/draw/draw.h"
#include "frame/draw/image_cache.h"
#include "frame/logging.h"
#include "frame/screens/room_goto.h"
#include "frame/screens/room_numbers.h"
#include "frame/stores/stores.h"
#include "frame/view/sprite_geometry.h"
#include "localisation/language/get_lang.h"
#include "localisation/language/languages.h"
#include "localisation/screen/btn_lang.h"
#include "localisation/screen/lang_grid.h"
#include "localisation/screen/voice_packs.h"
#include "platform/network_state.h"
#include "platform/remote_assets_sdk.h"
#include "runtime/core/World.h"

namespace localisation {

namespace {

// The bar stands at the centre of the design area; the fill 6 px above the empty bar.
constexpr double kBarX = 512, kBarY = 288, kFillY = 282;

double number_or_zero(const nlohmann::json& message, const char* key) {
  auto it = message.find(key);
  return it != message.end() && it->is_number() ? it->get<double>() : 0;
}

}  // namespace

void lang_control::on_create() {
  rt::World& w = world();
  pending_loc.clear();
  load = 0;
  dl = 0;
  dl_size = 100;
  packs_ = list_voice_packs(w);
  lang_list = packs_;
  frame::loadSprite(w, "lang/spr_check.png", "spr_sel");
  frame::loadSprite(w, "lang/spr_download.png", "spr_download");
  frame::loadSprite(w, "lang/spr_no_wifi.png", "wifi");
  frame::loadSprite(w, "lang/progress_full.png", "spr_bar");
  frame::loadSprite(w, "lang/progress_empty.png", "spr_back");
  user_event(kBuildGrid);
  first_start_choice();
}

void lang_control::on_room_end() {
  if (load == 1) sdk::remote_assets_cancel(world());
  destroy();
}

void lang_control::on_user(int n) {
  if (n == kBuildGrid) build_grid();
}

bool lang_control::listed(const std::string& code) const {
  return std::find(lang_list.begin(), lang_list.end(), code) != lang_list.end();
}

bool lang_control::to_fetch(const std::string& code) {
  return std::find(packs_.begin(), packs_.end(), code) != packs_.end() &&
         !sdk::remote_assets_on_device(world(), voice_pack_path(code));
}

void lang_control::build_grid() {
  rt::World& w = world();
  destroy_buttons();  // one set of buttons, however often the grid is built
  if (!listed(std::string(kEnglish))) lang_list.emplace_back(kEnglish);
  const std::string& current = w.state<frame::FrameState>().current_mod;
  const std::string device = device_language(w);
  const auto order = lang_grid_order(lang_list, current, device);
  for (std::size_t k = 0; k < order.size(); ++k) {
    const std::string& code = order[k];
    const GridPoint at = lang_grid_point(static_cast<int>(k));
    auto& button = w.create<btn_lang>(at.x, at.y, -1);
    button.set_up(code, code == current, current == kNoLanguage && code == device, to_fetch(code));
  }
}

void lang_control::destroy_buttons() {
  world().each<btn_lang>([](btn_lang& b) { b.destroy(); });
}

// Before any language is chosen, a device language that has a pack is taken at once and the
// grid never shows; one whose pack is still to be fetched is fetched first.
void lang_control::first_start_choice() {
  rt::World& w = world();
  auto& current = w.state<frame::FrameState>().current_mod;
  const std::string device = device_language(w);
  if (current != kNoLanguage || !listed(device)) return;
  if (to_fetch(device)) {
    choose_download(device);
    return;
  }
  current = device;
  frame::set_setting(w);
  destroy_buttons();
  frame::room_goto_ext(w, frame::room::menu, frame::kCrossFade, true);
}

void lang_control::choose_download(const std::string& code) {
  pending_loc = code;
  if (sdk::is_online(world())) {
    retry_download();
    return;
  }
  // Without a network the pack cannot come: the same dialogs as a failed download, and on a
  // first start without the device's pack the plain network dialog rather than nothing.
  if (!network_dialog()) frame::open_dialog(world(), "no_inet");
}

void lang_control::retry_download() {
  rt::World& w = world();
  if (!sdk::is_online(w)) {
    frame::dialog_network_toast(w);
    return;
  }
  if (!listed(pending_loc)) return;
  const std::string reply = sdk::remote_assets_download(w, voice_pack_path(pending_loc));
  frame::dlog(w, {"lang: download " + pending_loc + ": " + reply});
  const auto answer = nlohmann::json::parse(reply, nullptr, false);
  if (!answer.is_object() || answer.value("r", "") != "start") return;
  load = 1;
  dl = 0;
  destroy_buttons();
  frame::ok(w);  // every open dialog closes
}

void lang_control::cancel_download() {
  sdk::remote_assets_cancel(world());
  load = 0;
  dl = 0;
  user_event(kBuildGrid);
}

void lang_control::on_async(const nlohmann::json& message) {
  if (!message.is_object() || message.value("id", "") != "remote_assets") return;
  const std::string status = message.value("status", "");
  if (status == "download") {
    dl_size = number_or_zero(message, "total_size");
    dl = number_or_zero(message, "downloaded_size");
  }
  // A download cancelled on the back button may still report: the choice stays.
  if (load != 1) return;
  if (status == "complete") {
    rt::World& w = world();
    w.state<frame::FrameState>().current_mod = pending_loc;
    frame::set_setting(w);
    dl = 0;
    load = 0;
    frame::room_goto_ext(w, frame::room::menu, frame::kCrossFade, true);
  }
  if (status == "error") download_failed();
}

void lang_control::download_failed() {
  dl = 0;
  load = 0;
  user_event(kBuildGrid);
  network_dialog();
}

// A first start whose device language has a pack offers that pack again, English, or the
// grid; with a language set the plain network dialog. False when neither applies.
bool lang_control::network_dialog() {
  rt::World& w = world();
  if (w.state<frame::FrameState>().current_mod != kNoLanguage) {
    frame::open_dialog(w, "no_inet");
    return true;
  }
  if (!listed(device_language(w))) return false;
  frame::open_dialog(w, "start_lang");
  frame::dialog_network_toast(w);
  return true;
}

void lang_control::on_draw() {
  if (load == 1) draw_progress();
}

void lang_control::draw_progress() {
  rt::World& w = world();
  const int empty = frame::cached_sprite(w, "spr_back"), full = frame::cached_sprite(w, "spr_bar");
  frame::draw_sprite_ext(w, empty, 0, kBarX, kBarY, 1, 1, 0, frame::c_white, 1);
  const auto empty_info = frame::image_info(w, empty), full_info = frame::image_info(w, full);
  if (!empty_info || !full_info || dl_size <= 0) return;
  const double share = std::clamp(dl / dl_size, 0.0, 1.0);
  const double width = std::min<double>(full_info->width, empty_info->width * share);
  if (width <= 0) return;
  frame::draw_sprite_part(w, full, 0, 0, 0, width, full_info->height, kBarX - full_info->xorig,
                          kFillY - full_info->yorig);
}

}  // namespace localisation
