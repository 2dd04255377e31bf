/*
 * A store button for the developer's page; open_store_page deals with being offline, so click
 * makes no check of its own.
 */
#include "services/rating/btnOther.h"

#include "frame/draw/draw.h"
#include "runtime/core/World.h"
#include "services/rating/rate.h"

namespace services {

void btnOther::on_create() {
  store_button::on_create();
  sprite_index = frame::sprite_named(world(), "spr_btnOther");
  label_index = 3;  // "other_games"
}

void btnOther::click() { open_store_page(world(), developer_store_page(world())); }

}  // namespace services
