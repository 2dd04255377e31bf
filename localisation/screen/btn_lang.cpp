#include "localisation/screen/btn_lang.h"

#include <algorithm>
#include <cmath>

#include "frame/FrameState.h"
#include "frame/draw/Backend.h"
#include "frame/draw/draw.h"
#include "frame/draw/image_cache.h"
#include "frame/screens/room_goto.h"
#include "frame/screens/room_numbers.h"
#include "frame/stores/stores.h"
#include "frame/text/text_images.h"
#include "frame/view/sprite_geometry.h"
#include "localisation/language/languages.h"
#include "localisation/screen/lang_control.h"
#include "platform/network_state.h"
#include "runtime/core/World.h"

namespace localisation {

namespace {

constexpr std::uint32_t kNameBlue = 0x096BFF;
constexpr std::uint32_t kNameGrey = 0x808080;
constexpr double kGlowStep = 0.06;
constexpr double kGlowOffset = 4;
constexpr double kMarkDx = 80, kNameDy = -5;
constexpr double kNoNetworkScale = 0.7;
constexpr int kNameSize = 24;
constexpr int kSmallestName = 10;
constexpr double kNameWidth = 0.8;   // at most, of the frame's width
constexpr double kNameHeight = 0.7;  // of the frame's height
constexpr double kMarkGap = 4;       // between the name and the mark
// The pictures' sizes when they cannot be asked (no renderer).
constexpr double kFrameSize[2] = {230, 96};
constexpr double kMarkSize = 44;

// Drawing under a shader for as long as it lives; nothing changes without the shader.
class ShaderScope {
 public:
  ShaderScope(rt::World& world, const char* name, bool on)
      : backend_(frame::backend(world)), shader_(on ? backend_.shader_named(name) : -1) {
    if (shader_ >= 0) backend_.set_shader(shader_);
  }
  ~ShaderScope() {
    if (shader_ >= 0) backend_.set_shader(-1);
  }
  ShaderScope(const ShaderScope&) = delete;
  ShaderScope& operator=(const ShaderScope&) = delete;

 private:
  frame::Backend& backend_;
  int shader_;
};

}  // namespace

void btn_lang::on_create() {
  btn::on_create();
  btn_auto_align = 0;
  depth = -1;
  hl_color = 0xC0C0C0;
  hl_alpha = 0;
  online = 1;
  download = 0;
}

void btn_lang::set_up(const std::string& code, bool selected, bool suggested, bool to_fetch) {
  rt::World& w = world();
  locale = code;
  sel = selected ? 1 : 0;
  blink = suggested ? 1 : 0;
  download = to_fetch ? 1 : 0;
  online = sdk::is_online(w) ? 1 : 0;
  sprite_index = sel == 1 ? frame::sprite_named(w, "spr_lang_frame_selected")
                          : frame::loadSprite(w, "lang/spr_language_inactive_frame.png", "spr_language_inactive_frame");
  make_name_image();
}

// The name in its own language's fonts, whatever the language of now, centred on the button
// and shrunk where it would run into the mark at its right.
void btn_lang::make_name_image() {
  rt::World& w = world();
  const auto frame_info = frame::image_info(w, sprite_index);
  const auto mark_info = frame::image_info(w, frame::cached_sprite(w, "spr_sel"));
  const double frame_w = frame_info ? frame_info->width : kFrameSize[0];
  const double frame_h = frame_info ? frame_info->height : kFrameSize[1];
  const double mark_w = mark_info ? mark_info->width : kMarkSize;
  const double clear_of_mark = 2 * (kMarkDx - mark_w / 2 - kMarkGap);
  const double box_w = std::min(kNameWidth * frame_w, clear_of_mark);
  const double box_h = kNameHeight * frame_h;
  // On one line, a size smaller where it must be: a name is never broken inside a word.
  for (int size = kNameSize; size >= kSmallestName; --size) {
    text_spr = frame::_text_to_sprite_in(w, get_lang_name(locale), locale, size, frame::kCaptionStyle, 0);
    const auto name = frame::image_info(w, text_spr.id());
    if (!name || (name->width <= box_w && name->height <= box_h)) break;
    size = std::min(size, static_cast<int>(size * std::min(box_w / name->width, box_h / name->height)) + 1);
  }
  frame::text_sprite_align(w, text_spr.id(), 1, 1);
}

void btn_lang::on_step() {
  btn::on_step();
  online = sdk::is_online(world()) ? 1 : 0;
  if (blink != 1) return;
  hl_alpha += kGlowStep;
  if (hl_alpha > 2) hl_alpha -= 2;
}

void btn_lang::click() {
  rt::World& w = world();
  if (download == 1) {
    if (auto* control = w.the<lang_control>()) control->choose_download(locale);
    return;
  }
  w.state<frame::FrameState>().current_mod = locale;
  frame::set_setting(w);
  frame::room_goto_ext(w, frame::room::menu, frame::kCrossFade, true);
}

void btn_lang::draw_glow() {
  rt::World& w = world();
  ShaderScope flat(w, "shd_colf", true);
  const double alpha = std::fabs(hl_alpha - 1);
  for (double dx : {kGlowOffset, -kGlowOffset})
    for (double dy : {kGlowOffset, -kGlowOffset})
      frame::draw_sprite_ext(w, sprite_index, 0, x + dx, y + dy, image_xscale, image_yscale, 0, hl_color, alpha);
}

void btn_lang::draw_marks() {
  rt::World& w = world();
  if (sel == 1)
    frame::draw_sprite_ext(w, frame::cached_sprite(w, "spr_sel"), 0, x + kMarkDx, y + kNameDy, image_xscale,
                           image_yscale, 0, frame::c_white, 1);
  if (download == 1)
    frame::draw_sprite_ext(w, frame::cached_sprite(w, "spr_download"), 0, x + kMarkDx, y + kNameDy, image_xscale,
                           image_yscale, 0, frame::c_white, 1);
}

void btn_lang::on_draw() {
  rt::World& w = world();
  if (blink == 1) draw_glow();
  {
    ShaderScope grey(w, "shd_desaturateL", greyed());
    frame::draw_self_image(*this);
    draw_marks();
  }
  const std::uint32_t name_colour = greyed() ? kNameGrey : sel == 1 ? frame::c_white : kNameBlue;
  frame::draw_sprite_ext(w, text_spr.id(), 0, x, y + kNameDy, image_xscale, image_yscale, 0, name_colour, 1);
  // Left of the name, as the marks stand right of it: over the name it would hide which
  // language it is.
  if (greyed())
    frame::draw_sprite_ext(w, frame::cached_sprite(w, "wifi"), 0, x - kMarkDx, y + kNameDy, kNoNetworkScale,
                           kNoNetworkScale, 0, frame::c_white, 1);
}

}  // namespace localisation
