/*
 * Gives a coin its picture and keeps it from animating.
 */
#include "menus/coins/coin.h"

#include "frame/draw/draw.h"

namespace menus {

void coin::on_create() {
  sprite_index = frame::sprite_named(world(), "spr_coin");
  image_speed = 0;
}

}  // namespace menus
