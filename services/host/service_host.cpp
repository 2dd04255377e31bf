/*
 * Builds the shared dialog text images from one table and publishes them in ServicesState, where
 * they are found by index. Creation fills the language table first and makes the images from it;
 * each room start compares the language they were made in with the current one and remakes them
 * when the two differ. A menu entry also starts the update timer and offers the rating, and
 * callbacks are sorted by their id.
 */
#include "services/host/service_host.h"

#include <nlohmann/json.hpp>
#include <string_view>

#include "frame/FrameState.h"
#include "frame/dialogs/dlg.h"
#include "frame/logging.h"
#include "frame/screens/room_numbers.h"
#include "frame/text/text_images.h"
#include "runtime/core/World.h"
#include "services/ServicesState.h"
#include "services/host/background_music.h"
#include "services/host/callback_text.h"
#include "services/host/rating_prompt.h"
#include "services/host/remote_config_arrival.h"
#include "services/host/update_prompt.h"

namespace services {

namespace {

// The recipe of one image. A wrap above 0 selects wrapping and leaves the box unused, while 0
// selects fitting into the box; an empty key selects the fixed text.
struct DialogText {
  int index;
  std::string_view key;     // the dialog text of this key, and
  std::string_view second;  // of this one on a line of its own, or
  std::string_view fixed;   // this text in every language
  int size;
  int wrap;          // wrapped at this width, or
  int box_w, box_h;  // fitted into this box
};

// The indexes have gaps, so rows are found by comparing index, not by position. Store buttons name
// their label by the same numbers (3 and 6), so renumbering a row means changing its button too.
const DialogText kDialogTexts[] = {
    {3, "other_games", "", "", 22, 0, 150, 100},
    {6, "rate_us", "", "", 26, 0, 200, 100},
    {7, "ok", "", "", 36, 250, 0, 0},
    {8, "no_internet", "", "", 30, 400, 0, 0},
    {10, "leave_feedback", "", "", 26, 400, 0, 0},
    {11, "like_game", "rate_it", "", 32, 0, 1000, 120},
    {14, "exit", "", "", 42, 500, 0, 0},
    {17, "", "", "retry download", 26, 200, 0, 0},
    {18, "", "", "start en language", 26, 200, 0, 0},
    {19, "", "", "select another language", 26, 200, 0, 0},
    {20, "no_internet", "", "", 32, 800, 0, 0},
};

}  // namespace

void service_host::on_create() {
  first_start = 1;
  // The table must be filled before the images are made, because caption reads its texts from loc.
  localisation::tuvra_loc_text(world(), loc);
  make_dialog_texts();
}

std::string service_host::caption(int index) const {
  for (const auto& t : kDialogTexts) {
    if (t.index != index) continue;
    if (t.key.empty()) return std::string(t.fixed);
    std::string text = localisation::tuvra_get_loc_text(world(), loc, t.key);
    // Index 11, for example, gives the "like_game" text, a line break and the "rate_it" text.
    if (!t.second.empty()) text.append("\n").append(localisation::tuvra_get_loc_text(world(), loc, t.second));
    return text;
  }
  return "";
}

void service_host::make_dialog_texts() {
  rt::World& w = world();
  DialogTexts::Images made;
  for (const auto& t : kDialogTexts) {
    const std::string text = caption(t.index);
    made[t.index] = t.wrap > 0
                        ? frame::_text_to_sprite(w, text, t.size, frame::kCaptionStyle, t.wrap)
                        : frame::tuvra_resize(w, t.size, text, frame::kCaptionStyle, t.box_w, t.box_h);
  }
  for (const auto& t : kDialogTexts) frame::text_sprite_align(w, made[t.index].id(), 1, 1);
  // The new set is completed in made before it replaces the shared one, so spr_text keeps its
  // former images until then.
  w.state<ServicesState>().spr_text.replace(std::move(made));
  texts_lang_ = w.state<frame::FrameState>().current_mod;
}

void service_host::renew_dialog_texts() {
  localisation::tuvra_change_loc(world(), loc);
  make_dialog_texts();
}

void service_host::on_room_start() {
  rt::World& w = world();
  keep_background_music(w);
  if (w.room() == frame::room::menu) enter_menu();
  const auto& s = w.state<frame::FrameState>();
  // Whatever screen changed the language (the language screen, mostly), the next screen's
  // dialogs speak it; the texts are made once for each change, not at every room after it.
  if (s.current_mod != texts_lang_) renew_dialog_texts();
}

void service_host::enter_menu() {
  timers[kUpdateCheckTimer] = kUpdateCheckDelay;
  offer_rating(world(), first_start);
  // Cleared only after offer_rating has been given the value, so the first menu entry of a launch
  // passes 1 and later ones pass 0.
  first_start = 0;
}

void service_host::on_timer(int timer) {
  if (timer == kUpdateCheckTimer) update_check(world());
}

void service_host::on_user(int n) {
  if (n == kNoInternetDialog) frame::open_dialog(world(), "no_inet");
}

void service_host::on_async(const nlohmann::json& m) {
  const std::string id = callback_text(m, "id");
  if (id == "afterResume") frame::sd(world(), "resume social");
  if (id == "Update") on_update_answer(world(), m);
  if (id == "remote_config") record_remote_config(world(), m);
}

}  // namespace services
