/*
 * A caption-only button that passes its type to the list as a user event. The list sets type, text
 * and list after creation, because on_create resets type to 0.
 */
#include "services/gates/age/age_input_btn.h"

#include "frame/draw/draw.h"
#include "runtime/core/World.h"

namespace services {

namespace {

constexpr int kWakeTimer = 11;
constexpr std::uint32_t kCaptionColour = 0x46B3F3;

}  // namespace

void age_input_btn::on_create() {
  mtObj::on_create();
  mt_enable = 0;
  md = 0;
  type = 0;
  sprite_index = frame::sprite_named(world(), "spr_age_ok_mask");
  timers[kWakeTimer] = 5;
}

void age_input_btn::on_timer(int timer) {
  if (timer == kWakeTimer) mt_enable = 1;
}

void age_input_btn::touch_down() {
  if (md != 0) return;
  md = 1;
  // Nothing may follow this call: the list can destroy itself in it, and this button with it.
  if (rt::Instance* l = world().find(list)) l->user_event(type);
}

void age_input_btn::on_draw() {
  // The caption is drawn 45 left of the button for type 0 and 45 right for type 1.
  frame::draw_sprite_ext(world(), text.id(), 0, x - 45 + 90 * type, y - 2, image_xscale, image_yscale, 0,
                         kCaptionColour, 1);
}

}  // namespace services
