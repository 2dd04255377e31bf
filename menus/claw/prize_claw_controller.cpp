/*
 * Runs a play as a chain of states stepped once a frame. A press pays a coin, the coin slides in
 * while drawing, and its end turns the controls on; drop then starts lowering, closing, raising,
 * returning and opening. Timed states end in count_down, the others when the machine reaches a
 * position. A toy reported by the chute's sensor ends the play with the win screen, and
 * final_sequence then keeps the coin and the controls from coming back.
 */
#include "menus/claw/prize_claw_controller.h"

#include <algorithm>
#include <cmath>

#include "frame/FrameState.h"
#include "frame/draw/Backend.h"
#include "frame/draw/draw.h"
#include "frame/sound/sound.h"
#include "frame/view/sprite_geometry.h"
#include "frame/stores/stores.h"
#include "menus/claw/claw_layers.h"
#include "menus/claw/claw_sounds.h"
#include "menus/claw/prize_claw_play_again_btn.h"
#include "runtime/core/World.h"
#include "runtime/physics/Physics.h"

namespace menus::claw {

namespace {

constexpr int kCoinSprite = 126;
constexpr double kCoinSlotX = 805, kCoinSlotY = 483, kCoinScale = 0.4, kCoinSlideStep = 2;
constexpr double kGrabReach = 40;
constexpr double kCarriageSpeed = 2;
// The solver lets a joint at its limit sit a little short of it.
constexpr double kLimitTolerance = 1;
// Raising takes under a second and a half; a claw held down by something gives up after
// three, so the play always comes back to the chute.
constexpr int kRaiseSeconds = 3;
constexpr double kWinVeilAlpha = 0.7, kWinVeilStep = 0.05;

}  // namespace

void prize_claw_controller::on_create() {
  mtObj::on_create();
  rt::World& w = world();
  mt_global = 1;
  machine.build(w, kDepthClaw);
  if (auto info = frame::image_info(w, kCoinSprite)) {
    coin_width = info->width;
    coin_height = info->height;
  }
  // This switches off the touch objects made so far, the controller among them, so its own switch
  // is set again after it. The back button is created later and is not affected.
  switch_touch_objects(0);
  mt_enable = 1;
  visible = true;
  auto& back = w.create<frame::btnBack>(64, 64, kDepthControls);
  back.mt_gui = 1;
  back.btn_auto_align = 0;
  back_ = &back;
  frame::snd(w, kSndRoomEntered);
}

// --- the coin ---

bool prize_claw_controller::on_back_button(int device) const {
  const frame::btnBack* back = back_.get();
  // A negative device means that there is no touch to look up.
  if (!back || device < 0) return false;
  const auto& touch = world().input().device(device);
  return back->hit_test(touch.gui_x, touch.gui_y);
}

void prize_claw_controller::touch_down_any() {
  // The insert_coin test keeps a second press during the slide from paying twice.
  if (!visible || mt_enable != 1 || insert_coin == 1 || final_sequence == 1) return;
  // A press on the back button leaves the room and must not cost a coin.
  if (on_back_button(mt_devId_p)) return;
  rt::World& w = world();
  auto& progress = w.state<frame::FrameState>().progress_map;
  const auto money = progress.value("money", nlohmann::json(0));
  // One coin a play while there are coins; with none the play is free.
  if (money.is_number() && money.get<double>() > 0) progress["money"] = money.get<long long>() - 1;
  frame::save_progress(w);
  insert_coin = 1;
}

// The part of the coin from insert_coin_progress on, its left edge at the slot: the whole coin
// moved left by that much and cut off left of the slot.
void prize_claw_controller::draw_coin_slide() {
  rt::World& w = world();
  frame::Backend& b = frame::backend(w);
  const int cut = b.shader_named("shd_rectCutOut");
  const float right_of_slot[4] = {static_cast<float>(kCoinSlotX), -1e6f, 1e6f, 1e6f};
  b.set_shader(cut);
  b.set_uniform(cut, "v_rect", right_of_slot);
  const auto info = frame::image_info(w, kCoinSprite);
  const double xorig = info ? info->xorig : 0, yorig = info ? info->yorig : 0;
  // The sprite is placed by its origin, so adding xorig puts its left edge at the slot less the
  // progress. At progress 50 the edge is at 805 - 50 * 0.4 = 785, and the 20 px left of the slot
  // are cut off.
  frame::draw_sprite_ext(w, kCoinSprite, 0, kCoinSlotX + (xorig - insert_coin_progress) * kCoinScale,
                         kCoinSlotY + yorig * kCoinScale, kCoinScale, kCoinScale, 0, frame::c_white, 1);
  b.set_shader(-1);
  insert_coin_progress += kCoinSlideStep;
  // Progress counts unscaled picture pixels, so a coin 100 wide takes 50 draws. If its size was
  // not known, coin_width is 0 and the first draw ends the slide.
  if (insert_coin_progress >= coin_width) {
    insert_coin = 0;
    controls_on();
  }
}

void prize_claw_controller::controls_on() {
  if (final_sequence == 1) return;  // a toy rolled in meanwhile: the win screen stays
  switch_touch_objects(1);
  // This must follow the switch above, which turns the controller on too. Being hidden is what
  // makes controls_live true once the claw is idle.
  mt_enable = 0;
  visible = false;
}

void prize_claw_controller::wait_for_coin() {
  insert_coin = 0;
  insert_coin_progress = 0;
  if (final_sequence == 1) return;  // the win screen keeps its buttons and takes no coin
  switch_touch_objects(0);
  // The switch has just turned off the back button and the controller as well; both must work
  // while a coin is awaited.
  if (frame::btnBack* back = back_.get()) back->mt_enable = 1;
  mt_enable = 1;
  visible = true;
}

void prize_claw_controller::switch_touch_objects(int enable) {
  world().each<frame::mtObj>([enable](frame::mtObj& o) { o.mt_enable = enable; });
}

// --- the play ---

void prize_claw_controller::drop() {
  if (!controls_live()) return;
  state = lowering;
  // Two seconds are the longest the claw goes down; a grab or the piston's limit closes it sooner.
  state_countdown = world().fps() * 2;
  machine.lower();
}

// Event 0 is the shared way into closing, whether the time ran out, a toy was met or the piston
// reached its limit.
void prize_claw_controller::on_user(int n) {
  if (n == 0) close_claw();
}

void prize_claw_controller::close_claw() {
  frame::sound_stop(world(), kSndLoweringCrane);
  state = closing;
  // This replaces what is left of the lowering countdown, so the arms get a full second however
  // lowering ended.
  state_countdown = world().fps();
  machine.close();
  frame::snd(world(), kSndClawClose);
}

void prize_claw_controller::on_step() {
  // The countdown goes first, so a state it enters is already stepped in the same frame.
  count_down();
  if (state == lowering) lowering_step();
  if (state == raising) raising_step();
  if (state == returning) returning_step();
  ease_view();
}

void prize_claw_controller::count_down() {
  // At zero or below no countdown is running. One set to 60 fires on the 60th step.
  if (state_countdown <= 0 || --state_countdown > 0) return;
  // Cleared before the state changes, because close_claw sets a new countdown that must not be
  // overwritten.
  state_countdown = -1;
  if (state == lowering) {
    user_event(0);
  } else if (state == closing) {
    state = raising;
    // Raising has no countdown; raising_step ends it by height or by this count of frames.
    raising_frames_ = 0;
    machine.raise();
    frame::snd(world(), kSndCraneMovement, 1);
  } else if (state == opening) {
    state = idle;
    machine.stop_arms();
  }
}

void prize_claw_controller::lowering_step() {
  rt::World& w = world();
  if (!frame::sound_is_playing(w, kSndLoweringCrane)) frame::snd(w, kSndLoweringCrane);
  claw_center* hub = machine.hub();
  if (!hub) return;
  if (!machine.grabbed_toy()) {
    claw_toy* near = nullptr;
    w.each<claw_toy>([&](claw_toy& toy) {
      const rt::Body* body = rt::body_of(toy);
      // The first toy found in reach is taken, not the closest. Won toys and those without a body
      // are passed over.
      if (near || toy.won || !body) return;
      // A toy 24 px across and 32 px down from the grab point is exactly 40 away and still counts.
      if (std::hypot(body->x() - hub->grab_x(), body->y() - hub->grab_y()) <= kGrabReach) near = &toy;
    });
    if (near) {
      machine.pin_toy(*near);
      frame::snd(w, kSndToyGrabbed);
      // The piston stops at the height where the toy was met, and the arms close there.
      machine.hold();
      user_event(0);
    }
  }
  // The state is tested again because a grab above may already have begun the closing.
  if (state == lowering && machine.piston_translation() >= machine.piston_upper_limit - kLimitTolerance)
    user_event(0);
}

void prize_claw_controller::raising_step() {
  // Translation grows downward, so the top is the lower limit: 10, reached here from 11 on.
  const bool at_top = machine.piston_translation() <= machine.piston_lower_limit + kLimitTolerance;
  if (!at_top && ++raising_frames_ < world().fps() * kRaiseSeconds) return;
  state = returning;
  returning_step();
}

void prize_claw_controller::returning_step() {
  const double to_go = machine.carriage_x() - machine.claw_min_x;
  if (to_go > 0.01) {
    // The last move is cut to the distance left, so with 1.5 px to go the speed is 1.5 and the
    // carriage does not run past its end.
    machine.set_carriage_speed(-std::min(kCarriageSpeed, to_go));
    return;
  }
  frame::sound_stop(world(), kSndCraneMovement);
  machine.set_carriage_speed(0);
  state = opening;
  // An empty claw ends the play and asks for a coin. With a toy let go no coin is asked for: the
  // sensor decides the win, and if the toy misses it the controls return after opening.
  if (machine.grabbed_toy())
    machine.release_toy();
  else
    wait_for_coin();
  state_countdown = world().fps();
  machine.open();
  frame::snd(world(), kSndClawOpen);
}

void prize_claw_controller::ease_view() {
  rt::World& w = world();
  const auto& fs = w.state<frame::FrameState>();
  rt::View& v = w.view();
  // Each step covers 2% of the gap that is left, so a width of 1.3 times the game's becomes 1.294.
  // Size and position share the factor and arrive together.
  v.camera_w += (fs.game_width - v.camera_w) * camera_lerp_spd;
  v.camera_h += (fs.game_height - v.camera_h) * camera_lerp_spd;
  v.camera_x += (fs.view_x - v.camera_x) * camera_lerp_spd;
  v.camera_y += (fs.view_y - v.camera_y) * camera_lerp_spd;
}

// --- the win ---

void prize_claw_controller::toy_won(claw_toy& toy) {
  // The first win closes the room's account: a second toy rolling in is ignored.
  if (toy.won || final_sequence == 1) return;
  rt::World& w = world();
  toy.won = true;
  frame::snd(w, kSndToyInChute);
  // The toy stays whole for a second before its timer starts the fade.
  toy.timers[0] = w.fps();
  visible = true;
  mt_enable = 0;
  final_sequence = 1;
  // The picture number is kept here so that the win screen does not depend on the fading toy.
  final_toy_img_ind = toy.frame();
  const auto& fs = w.state<frame::FrameState>();
  // The back button is not replaced but given a new picture and place on the win screen.
  if (frame::btnBack* back = back_.get()) {
    back->sprite_index = frame::sprite_named(w, "spr_homeParental");
    back->x = 300;
    back->y = fs.game_height - 150;
    back->depth = depth - 1;
  }
  w.create<prize_claw_play_again_btn>(fs.view_x_2 - 300, fs.view_y_2 - 150, depth - 1);
  frame::snd(w, kSndToyDance);
  frame::snd(w, kSndSalute);
}

void prize_claw_controller::on_draw() {
  if (insert_coin == 1) draw_coin_slide();
  if (final_sequence == 1) draw_win_screen();
}

void prize_claw_controller::draw_win_screen() {
  rt::World& w = world();
  const auto& fs = w.state<frame::FrameState>();
  frame::draw_rectangle_alpha(w, fs.view_x, fs.view_y, fs.view_x_2, fs.view_y_2, frame::c_black, final_bg_alpha);
  // The veil darkens by 0.05 a draw and stops at 0.7 after 14 draws.
  final_bg_alpha = std::min(final_bg_alpha + kWinVeilStep, kWinVeilAlpha);
  const auto* room = w.current_room();
  const double cx = room ? room->width / 2.0 : 512;
  frame::draw_sprite_ext(w, frame::sprite_named(w, "spr_claw_toy"), final_toy_img_ind, cx, fs.view_y_2 - 250, 2, 2,
                         0, frame::c_white, 1);
}

void prize_claw_controller::on_room_end() {
  rt::World& w = world();
  for (int s : {kSndToyDance, kSndSalute, kSndRoomEntered, kSndCraneMovement}) frame::sound_stop(w, s);
  // Touch is turned on again so that an object that outlives the room is not left dead to it.
  switch_touch_objects(1);
}

}  // namespace menus::claw
