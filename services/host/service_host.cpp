#include "services/host/service_host.h"

#include <string_view>

#include "frame/FrameState.h"
#include "frame/text/text_images.h"
#include "runtime/core/World.h"
#include "services/ServicesState.h"
#include "services/config/remote_config_host.h"

namespace services {

namespace {

struct DialogText {
  int index;
  std::string_view key;     // the dialog text of this key, and
  std::string_view second;  // of this one on a line of its own, or
  std::string_view fixed;   // this text in every language
  int size;
  int wrap;          // wrapped at this width, or
  int box_w, box_h;  // fitted into this box
};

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
  localisation::tuvra_loc_text(world(), loc);
  make_dialog_texts();
}

void service_host::renew_dialog_texts() {
  localisation::tuvra_change_loc(world(), loc);
  make_dialog_texts();  // each new image replaces (and frees) the one before
}

std::string service_host::caption(int index) const {
  for (const auto& t : kDialogTexts) {
    if (t.index != index) continue;
    if (t.key.empty()) return std::string(t.fixed);
    std::string text = localisation::tuvra_get_loc_text(world(), loc, t.key);
    if (!t.second.empty()) text.append("\n").append(localisation::tuvra_get_loc_text(world(), loc, t.second));
    return text;
  }
  return "";
}

void service_host::make_dialog_texts() {
  rt::World& w = world();
  auto& texts = w.state<ServicesState>().spr_text;
  for (const auto& t : kDialogTexts) {
    const std::string text = caption(t.index);
    texts[t.index] = t.wrap > 0
                         ? frame::_text_to_sprite(w, text, t.size, frame::kCaptionStyle, t.wrap)
                         : frame::tuvra_resize(w, t.size, text, frame::kCaptionStyle, t.box_w, t.box_h);
    frame::text_sprite_align(w, texts[t.index].id(), 1, 1);
  }
}

void service_host::on_async(const nlohmann::json& m) {
  if (reports_fetch(m)) world().state<frame::FrameState>().remote_init = 1;
}

}  // namespace services
