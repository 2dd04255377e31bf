/*
 * The button to the game's own store page. It tests the connection itself because rate does not,
 * and rate would already have closed the open dialogs.
 */
#include "services/rating/rate_it.h"

#include "frame/dialogs/dlg.h"
#include "frame/draw/draw.h"
#include "platform/network_state.h"
#include "runtime/core/World.h"
#include "services/rating/rate.h"

namespace services {

void rate_it::on_create() {
  store_button::on_create();
  sprite_index = frame::sprite_named(world(), "spr_rate_it");
  label_index = 6;  // "rate_us"
}

void rate_it::click() {
  if (!sdk::is_online(world())) {
    frame::open_dialog(world(), "no_inet");
    return;
  }
  rate(world());
}

}  // namespace services
