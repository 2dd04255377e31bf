/*
 * Sets a coin up as a round sensor and pays it out at the first touch.
 */
#include "race/props/sp_coin.h"

#include "frame/draw/draw.h"
#include "frame/sound/sound.h"
#include "menus/coins/coin.h"
#include "menus/common/Progress.h"
#include "race/props/PropTally.h"
#include "runtime/core/World.h"

namespace race {

namespace {
constexpr double kFlyingCoinDepth = -100;
}

void sp_coin::on_create() {
  inited = 0;
  sprite_index = frame::sprite_named(world(), "spr_coin");
  bind_picture_sensor(true);
}


void sp_coin::take_coin() {
  // Tested before any effect, so a second contact adds no money, sound or tally.
  if (!take()) return;
  rt::World& w = world();
  menus::add_money(w, kReward);
  // x and y are read after take() has called destroy(), so the instance must outlive that call.
  w.create<menus::coin>(x, y, kFlyingCoinDepth);
  frame::snd(w, kSound);
  ++w.state<PropTally>().coins;
}

}  // namespace race
