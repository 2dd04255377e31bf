/*
 * Lays all seasons side by side, one game width apart, and turns between them by moving tiles and
 * titles rather than the view. A press records where each piece stands, steps while it is held
 * move the pieces' targets with the finger, and the release calls change_page, which settles every
 * piece on its new rest place. Arrows and tiles of locked seasons call change_page too, so it is
 * the one place where the season, page offset, arrows and badge change together. The pieces and
 * the background ease toward their targets by themselves.
 */
#include "menus/maps/map_choose_controller.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "frame/FrameState.h"
#include "frame/draw/draw.h"
#include "frame/draw/image_cache.h"
#include "frame/sound/sound.h"
#include "frame/stores/stores.h"
#include "menus/common/Geometry.h"
#include "menus/common/Progress.h"
#include "menus/maps/map_btn.h"
#include "menus/maps/map_choose_cur_season_text.h"
#include "menus/maps/map_choose_play.h"
#include "menus/maps/map_choose_scroll.h"
#include "menus/maps/unlock_frontier.h"
#include "runtime/core/World.h"

namespace menus {

namespace {

constexpr int kPageSound = 1;
constexpr int kColumns = 4;
constexpr double kMargin = 20;

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Tiles and titles share no sliding base class; the generic callback relies on both having
// target_x, start_drag_x and shift_rest.
template <class F>
void each_sliding(rt::World& w, F&& fn) {
  w.each<map_btn>([&](map_btn& t) { fn(t); });
  w.each<map_choose_cur_season_text>([&](map_choose_cur_season_text& t) { fn(t); });
}

}  // namespace

void map_choose_controller::on_create() {
  mtObj::on_create();
  rt::World& w = world();
  const auto& s = w.state<frame::FrameState>();
  mt_global = 1;
  md = 0;
  // An empty season list still gives 0, which keeps the clamp below a valid range and builds one
  // page.
  max_season = std::max(0, static_cast<int>(s.seasons.size()) - 1);
  cur_season = std::clamp(static_cast<int>(progress_number(w, "cur_season_ind")), 0, max_season);
  // The left edge of season 0's page. With view_x 0, game width 1024 and season 2 current it is
  // -2048, which puts season 2's page at 0.
  page = s.view_x - s.game_width * cur_season;
  bg_draw_x = page;
  scroll_threshold = 0.25 * s.game_width;
  const char* backgrounds[] = {"summer", "winter", "autumn"};
  for (int i = 0; i < 3; ++i) {
    std::string name = std::string("vehicles_bg_") + backgrounds[i];
    sprites[i] = frame::loadSprite(w, "background/" + name + ".png", name);
  }
  // Needs page and max_season, both set above.
  build_pages();
  build_arrows();
  w.create<map_choose_play>(0, 0, -3);
}

void map_choose_controller::build_pages() {
  rt::World& w = world();
  const auto& s = w.state<frame::FrameState>();
  const auto* room = w.current_room();
  double rh = room ? room->height : 575;
  double tw = 0, th = 0;
  sprite_size(w, frame::sprite_named(w, "spr_map_btn"), tw, th);
  // Centre of the first of four columns: with tiles 200 wide the centres lie at -330, -110, 110
  // and 330 from the page's middle.
  double x0 = page + s.game_width / 2 - 1.5 * tw - 1.5 * kMargin;
  // Two rows stand evenly about the room's middle; further rows would run on downward.
  double y0 = rh / 2 - th / 2 - kMargin / 2;
  Frontier frontier = unlock_frontier(w);
  long long cur_season_ind = progress_number(w, "cur_season_ind"), cur_map_ind = progress_number(w, "cur_map_ind");
  for (int j = 0; j <= max_season; ++j) {
    auto& title = w.create<map_choose_cur_season_text>(page + s.game_width / 2 + s.game_width * j, s.view_y + 80, -1);
    title.sprite_index = frame::sprite_named(w, "spr_season_text_frame_" + std::to_string(j));
    title.text = j < static_cast<int>(s.seasons.size()) ? upper(s.seasons[j]) : "";
    int maps = j < static_cast<int>(s.maps_list.size()) && s.maps_list[j].is_array()
                   ? static_cast<int>(s.maps_list[j].size())
                   : 0;
    for (int i = 0; i < maps; ++i) {
      // Tiles fill row by row: index 5 lands in column 1 of row 1.
      auto& tile = w.create<map_btn>(x0 + (tw + kMargin) * (i % kColumns), y0 + (th + kMargin) * (i / kColumns), -1);
      tile.ind = i;
      tile.season = j;
      tile.locked = map_locked(j, i, frontier.season, frontier.map) ? 1 : 0;
      bool current = j == cur_season_ind && i == cur_map_ind;
      // The locked flag doubles as the frame number, since kOpen is 0 and kLocked is 1; the
      // current map's frame takes precedence over both.
      tile.image_index = current ? map_btn::kCurrent : tile.locked;
    }
    x0 += s.game_width;
  }
}

void map_choose_controller::build_arrows() {
  rt::World& w = world();
  const auto& s = w.state<frame::FrameState>();
  const auto* room = w.current_room();
  double cy = (room ? room->height : 575) / 2.0;
  double aw = 0, ah = 0;
  sprite_size(w, frame::sprite_named(w, "spr_btn_arrow"), aw, ah);
  double half = aw * map_choose_scroll::kScale / 2;
  auto& left = w.create<map_choose_scroll>(s.view_x + 10 + half, cy, -2);
  left.set_type(-1);
  auto& right = w.create<map_choose_scroll>(s.view_x_2 - 10 - half, cy, -2);
  right.set_type(1);
  right.new_sign = progress_number(w, "new_season", -1) != -1 ? 1 : 0;
  // Ids are kept instead of pointers, so each later use looks the arrow up and copes with one that
  // is gone. They must be set before show_arrows.
  btn_left = left.id();
  btn_right = right.id();
  show_arrows();
}

void map_choose_controller::show_arrows() {
  if (auto* l = dynamic_cast<map_choose_scroll*>(world().find(btn_left))) l->visible = cur_season > 0;
  if (auto* r = dynamic_cast<map_choose_scroll*>(world().find(btn_right))) r->visible = cur_season < max_season;
}

bool map_choose_controller::on_arrow(double px, double py) {
  bool hit = false;
  for (auto id : {btn_left, btn_right})
    if (auto* a = dynamic_cast<map_choose_scroll*>(world().find(id))) {
      auto box = a->mask_box();
      hit |= box && box->contains(px, py);
    }
  return hit;
}

void map_choose_controller::touch_down_any() {
  // A press on an arrow starts no drag, so its release is ignored here and the arrow's own click
  // turns the page. While a drag runs, a further press does not restart it.
  if (md == 1 || on_arrow(mt_mouse_x, mt_mouse_y)) return;
  md = 1;
  press_x = mt_mouse_x;
  // Taken from the present x, not the rest place, so a press during a slide carries on from where
  // the pieces are.
  each_sliding(world(), [](auto& t) { t.start_drag_x = t.x; });
}

void map_choose_controller::on_step() {
  if (md != 1) return;
  double shift = mt_mouse_x - press_x;
  each_sliding(world(), [&](auto& t) { t.target_x = t.start_drag_x + shift; });
}

void map_choose_controller::touch_up_any() {
  if (md == 0) return;
  md = 0;
  double moved = mt_mouse_x - press_x;
  // With a game width of 1024 the threshold is 256: a drag of 300 to the right gives 1, an earlier
  // season, while one of 100 gives 0 and the pieces go back.
  change_page(std::fabs(moved) >= scroll_threshold ? (moved > 0 ? 1 : -1) : 0);
}

void map_choose_controller::clear_badge_on_arrival() {
  rt::World& w = world();
  long long badge = progress_number(w, "new_season", -1);
  // The badge goes only once its own season is the page shown; -1 means there is none.
  if (badge == -1 || badge != cur_season) return;
  set_progress_number(w, "new_season", -1);
  frame::save_progress(w);
  for (auto id : {btn_left, btn_right})
    if (auto* a = dynamic_cast<map_choose_scroll*>(w.find(id))) a->new_sign = 0;
}

void map_choose_controller::change_page(int step) {
  rt::World& w = world();
  double diff = w.state<frame::FrameState>().game_width * step;
  int previous = cur_season;
  // Opposite signs: step 1 from season 2 gives season 1 while page grows from -2048 to -1024,
  // bringing season 1's page to 0.
  cur_season = std::clamp(cur_season - step, 0, max_season);
  // At the first or last season the clamp changes nothing, so the pages must not move either.
  if (cur_season == previous) diff = 0;
  clear_badge_on_arrival();
  page += diff;
  show_arrows();
  // Runs even for a shift of 0, because shift_rest also resets the target a drag has moved.
  each_sliding(w, [&](auto& t) { t.shift_rest(diff); });
  if (diff != 0) frame::snd(w, kPageSound);
}

void map_choose_controller::on_draw() {
  rt::World& w = world();
  const auto& s = w.state<frame::FrameState>();
  // Follows page, which changes only on a turn, so the background stays put during a drag.
  bg_draw_x = ease(bg_draw_x, page, 0.5 * s.fps_coef);
  // Seasons past the third have no background picture here.
  for (int i = 0; i <= max_season && i < 3; ++i) {
    double pw = 0, ph = 0;
    sprite_size(w, sprites[i], pw, ph);
    // The middle of the picture across, its top down: a window shorter than the picture loses
    // ground at the bottom rather than showing a sliver of a cloud's flat underside along the
    // top edge.
    frame::draw_sprite_part(w, sprites[i], 0, (pw - s.game_width) / 2, 0, s.game_width, s.game_height,
                            bg_draw_x + s.game_width * i, s.view_y);
  }
}

}  // namespace menus
