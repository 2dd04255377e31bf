#include "services/host/service_host.h"

#include "frame/FrameState.h"
#include "frame/text/text_images.h"
#include "runtime/core/World.h"
#include "services/ServicesState.h"
#include "services/config/remote_config_host.h"

namespace services {

namespace {

struct DialogText {
  int index;
  const char* text;
  int size;
  int wrap;          // wrapped at this width, or
  int box_w, box_h;  // fitted into this box
};

const DialogText kDialogTexts[] = {
    {3, "More games", 22, 0, 150, 100},
    {6, "Rate us", 26, 0, 200, 100},
    {7, "OK", 36, 250, 0, 0},
    {8, "No internet connection", 30, 400, 0, 0},
    {10, "Leave feedback", 26, 400, 0, 0},
    {11, "Do you like the game?\nRate it!", 32, 0, 1000, 120},
    {14, "Do you want to leave the game?", 42, 500, 0, 0},
    {17, "retry download", 26, 200, 0, 0},
    {18, "start en language", 26, 200, 0, 0},
    {19, "select another language", 26, 200, 0, 0},
    {20, "No internet connection", 32, 800, 0, 0},
};

}  // namespace

void service_host::on_create() {
  first_start = 1;
  make_dialog_texts();
}

void service_host::make_dialog_texts() {
  rt::World& w = world();
  auto& texts = w.state<ServicesState>().spr_text;
  for (const auto& t : kDialogTexts) {
    texts[t.index] = t.wrap > 0
                         ? frame::_text_to_sprite(w, t.text, t.size, frame::kCaptionStyle, t.wrap)
                         : frame::tuvra_resize(w, t.size, t.text, frame::kCaptionStyle, t.box_w, t.box_h);
    frame::text_sprite_align(w, texts[t.index].id(), 1, 1);
  }
}

void service_host::on_async(const nlohmann::json& m) {
  if (reports_fetch(m)) world().state<frame::FrameState>().remote_init = 1;
}

}  // namespace services
