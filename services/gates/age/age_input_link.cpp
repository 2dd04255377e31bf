/*
 * Shows the privacy link and opens its page on a touch. The address is worked out once at creation
 * from the build's settings, while the picture exists only after link_init, which the creator
 * calls next. A touch is reported before the page is opened, so the event counts touches and not
 * opened pages.
 */
#include "services/gates/age/age_input_link.h"

#include "frame/draw/Backend.h"
#include "frame/draw/draw.h"
#include "frame/text/text_images.h"
#include "runtime/core/Launch.h"
#include "runtime/core/World.h"
#include "services/analytics/send_event.h"
#include "services/config/build_config.h"

namespace services {

void age_input_link::on_create() {
  mtObj::on_create();
  rt::World& w = world();
  text.clear();
  const BuildConfig& c = build_config(w);
  link = desktop_page(c, privacy_page(c, w.state<rt::Launch>().os));
  color = 0x6EC7FF;
  md = 0;
}

void age_input_link::link_init(const std::string& caption) {
  text = caption;
  image = frame::_text_to_sprite(world(), text, 20, frame::kLinkStyle, 300);
  // The picture doubles as the touch mask, so image must keep owning it as long as sprite_index
  // refers to it.
  sprite_index = image.id();
}

void age_input_link::touch_down() {
  // md holds off repeats until the touch is lifted.
  if (md != 0) return;
  md = 1;
  send_event(world(), "ads_counter", {"age_gate", "policy_link"});
  // An address that desktop_page could not translate is "" and goes straight to the log without
  // reaching the browser.
  if (link.empty() || !frame::backend(world()).open_url(link))
    world().log().line("age gate: the privacy page could not be opened: '" + link + "'");
}

void age_input_link::on_draw() {
  frame::draw_sprite_ext(world(), image.id(), 0, x, y, image_xscale, image_yscale, 0, color, image_alpha);
}

}  // namespace services
