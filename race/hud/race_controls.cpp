/*
 * Creates the race controls and lays them out from the game size and their picture sizes. The
 * pedal, jump and horn buttons are created at (0, 0) and moved afterwards, because creating them
 * sets the sprite whose size their position needs.
 */
#include "race/hud/race_controls.h"

#include "frame/FrameState.h"
#include "frame/draw/draw.h"
#include "frame/touch/mtObj.h"
#include "frame/view/sprite_geometry.h"
#include "menus/coins/money_counter.h"
#include "race/hud/btn_horn.h"
#include "race/hud/btn_jump.h"
#include "race/hud/btn_pause.h"
#include "race/hud/pedal.h"
#include "runtime/core/World.h"

namespace race {

namespace {

constexpr double kHudDepth = -99;
constexpr int kCoinCounterSprite = 169;

frame::ImageInfo info_of(rt::World& world, int sprite) {
  // A sprite without information counts as a default ImageInfo, so the layout goes on without it.
  return frame::image_info(world, sprite).value_or(frame::ImageInfo{});
}

// Beside the pause button, its coin icon clear of the button's edge.
void place_money_counter(rt::World& world, const frame::mtObj& pause) {
  const auto box = pause.mask_box();
  // Without a mask box the button's own x stands in for its right edge.
  const double right = box ? box->right : pause.x;
  // Adding xorig sets the icon's left side, not its origin, 20 px from the edge: with right at 120
  // and xorig at 30, x is 170 and the icon begins at 140.
  menus::money_counter::place(world, right + 20 + info_of(world, kCoinCounterSprite).xorig, 70, kHudDepth);
}

}  // namespace

void place_race_controls(rt::World& world) {
  const auto& s = world.state<frame::FrameState>();
  auto& pause = world.create<btn_pause>(70, 70, kHudDepth);
  place_money_counter(world, pause);
  auto& gas = world.create<pedal>(0, 0, kHudDepth);
  // The whole width is taken off, not half as for the buttons below: a game width of 1280 and a
  // picture of 200 give 1080.
  gas.x = s.game_width - info_of(world, gas.sprite_index).width;
  gas.y = s.game_height + 60;
  auto& jump = world.create<btn_jump>(0, 0, kHudDepth);
  const auto jump_info = info_of(world, jump.sprite_index);
  // Half the picture plus 20 leaves a 20 px margin for a picture whose origin is at its centre.
  jump.x = 20 + jump_info.width / 2.0;
  jump.y = s.game_height - 20 - jump_info.height / 2.0;
  auto& horn = world.create<btn_horn>(0, 0, kHudDepth);
  horn.x = 20 + info_of(world, horn.sprite_index).width / 2.0;
  horn.y = 250;
}

}  // namespace race
