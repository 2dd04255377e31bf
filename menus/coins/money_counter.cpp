/*
 * Shows the player's money and draws the room's coins to itself. At the end of each step the coins
 * move toward the counter; one that arrives is destroyed and makes the number pop. The number is
 * read from the stored progress and not counted up by coins.
 */
#include "menus/coins/money_counter.h"

#include <cmath>

#include "frame/draw/draw.h"
#include "frame/screens/room_numbers.h"
#include "menus/coins/coin.h"
#include "menus/common/NumberText.h"
#include "menus/common/Progress.h"
#include "runtime/core/World.h"

namespace menus {

namespace {

constexpr const char* kFont = "fnt_numbers";
constexpr double kPop = 1.5;
constexpr double kPull = 0.3;    // of the way to the counter, every frame
constexpr double kSettle = 0.2;  // of the pop left, every frame

}  // namespace

money_counter& money_counter::place(rt::World& world, double gui_x, double gui_y, double depth, bool small) {
  auto& counter = world.create<money_counter>(gui_x, gui_y, depth);
  if (small) counter.use_small_picture();
  return counter;
}

void money_counter::on_create() {
  sprite_index = frame::sprite_named(world(), "spr_money_counter");
  image_speed = 0;
  update(false);
}

void money_counter::use_small_picture() {
  sprite_index = frame::sprite_named(world(), "spr_money_counter_small");
  small_ = true;
  // Fitted again, since the small picture's number box is 77 x 23 and not 122 x 34.
  update(false);
}

void money_counter::update(bool pop) {
  text = std::to_string(money(world()));
  // The number boxes of the two pictures.
  double box_w = small_ ? 77 : 122, box_h = small_ ? 23 : 34;
  scale = fit_scale(world(), text, kFont, box_w, box_h);
  // Only the drawn scale jumps; scale stays the fitted size that on_gui_draw settles back to.
  draw_scale = pop ? kPop * scale : scale;
}

bool money_counter::arrived(double cx, double cy, double tx, double ty) const {
  // In the race the view runs ahead of the coins, so passing the target counts.
  if (world().room() == frame::room::terrain_room) return cx <= tx;
  // The distance shrinks to 70% a step, so a coin 100 px away arrives on the ninth, at about 4 px.
  return std::hypot(tx - cx, ty - cy) < 5;
}

void money_counter::on_end_step() {
  const auto& v = world().view();
  // Coins live in room coordinates and the counter in screen ones, so the target is worked out
  // anew each step as the view moves.
  double tx = v.room_x_of(x - 100), ty = v.room_y_of(y);
  world().each<coin>([&](coin& c) {
    c.x += (tx - c.x) * kPull;
    c.y += (ty - c.y) * kPull;
    if (!arrived(c.x, c.y, tx, ty)) return;
    update(true);
    c.destroy();
  });
}

void money_counter::on_gui_draw() {
  frame::draw_sprite_ext(world(), sprite_index, 0, x, y, 1, 1, 0, frame::c_white, image_alpha);
  draw_text_centred(world(), x, y, text, kFont, draw_scale, frame::c_white, image_alpha);
  // A pop to 1.5 times the size is followed by 1.4 and then 1.32.
  draw_scale += (scale - draw_scale) * kSettle;
}

// Refreshes the counters when the money changes without a coin arriving.
void update_money_counters(rt::World& world, bool pop) {
  world.each<money_counter>([&](money_counter& c) { c.update(pop); });
}

}  // namespace menus
