/*
 * Draws a button and then its label on top, at the button's own position and scale.
 */
#include "services/rating/store_button.h"

#include "frame/draw/Backend.h"
#include "frame/draw/draw.h"
#include "runtime/core/World.h"
#include "services/ServicesState.h"

namespace services {

void store_button::on_draw() {
  rt::World& w = world();
  frame::draw_self_image(*this);
  const auto& texts = w.state<ServicesState>().spr_text;
  // An index outside the images, like the default -1, gives -1 and leaves the button unlabelled.
  spr = label_index >= 0 && label_index < static_cast<int>(texts.size()) ? texts[label_index].id() : -1;
  if (spr >= 0 && frame::backend(w).image_exists(spr))
    frame::draw_sprite_ext(w, spr, 0, x, y, image_xscale, image_yscale, 0, col, 1);
}

}  // namespace services
