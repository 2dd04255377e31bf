/*
 * Sets up timing and preferences at creation, then serves keyboard shortcuts to a developer on a
 * desktop. on_step checks both conditions before it reads a key, so developer_keys and the mouse
 * listing don't repeat them. The End key toggles draw_coords, which on_gui_draw_end reads to print
 * the mouse position beside the pointer.
 */
#include "frame/startup/main.h"

#include <algorithm>
#include <string>

#include "frame/FrameLinks.h"
#include "frame/FrameState.h"
#include "frame/draw/Backend.h"
#include "frame/draw/draw.h"
#include "frame/logging.h"
#include "frame/screens/room_numbers.h"
#include "frame/startup/set_prefs.h"
#include "frame/stores/store_values.h"
#include "frame/stores/stores.h"
#include "frame/touch/mtObj.h"
#include "runtime/core/Keys.h"
#include "runtime/core/Launch.h"
#include "runtime/core/World.h"

namespace frame {

namespace {

std::string number_text(double v) {
  // A whole number prints bare, as 512; otherwise the six decimals of to_string lose their
  // trailing zeros, 3.250000 becoming 3.25.
  if (v == static_cast<long long>(v)) return std::to_string(static_cast<long long>(v));
  std::string s = std::to_string(v);
  while (s.back() == '0') s.pop_back();
  return s;
}

void resize_window(rt::World& world, int w, int h) {
  backend(world).set_window_size(w, h);
}

}  // namespace

void set_room_speed(rt::World& world, int fps) {
  // Logged before the change, while world.fps() still gives the old speed.
  sd(world, "================= room_speed changed from " + std::to_string(world.fps()) + " to " +
                std::to_string(fps));
  world.set_fps(fps);
  // fps_coef is 1 at 30 fps, 0.5 at 60 and 0.25 at 120, so a per-step amount multiplied by it
  // keeps its pace per second. fps must not be 0.
  world.state<FrameState>().fps_coef = 30.0 / world.fps();
}

void main::on_create() {
  // The platform maps no double tap to the right button here, so there is nothing to switch off.
  rt::World& w = world();
  w.state<FrameState>().fps_coef = 30.0 / w.fps();
  set_prefs(w);
  visible = w.state<rt::Launch>().os == rt::kOsDesktop;
  draw_coords = 0;
}

void main::on_step() {
  const auto& launch = world().state<rt::Launch>();
  if (launch.os != rt::kOsDesktop || !launch.developer) return;
  developer_keys();
  auto& in = world().input();
  if (in.right_pressed() && in.key_down(rt::key::control) && in.key_down(rt::key::shift))
    list_instances_under_mouse();
}

void main::developer_keys() {
  rt::World& w = world();
  auto& in = w.input();
  auto& links = w.state<FrameLinks>();
  const bool ctrl = in.key_down(rt::key::control), shift = in.key_down(rt::key::shift);
  if (in.key_pressed(rt::key::numpad(7))) w.goto_room(room::scroll_test);
  if (in.key_pressed('P') && links.confetti_burst) links.confetti_burst(w);
  if (in.key_pressed(rt::key::end)) draw_coords = draw_coords == 1 ? 0 : 1;
  if (in.key_pressed('I') && shift) backend(w).debug_resource_report();
  if (in.key_pressed('R') && w.room() != room::terrain_room) w.restart_room();
  if (ctrl) {
    const int speeds[] = {30, 60, 90, 120};
    // With control held, keys 1 to 4 pick the speed: key 3 is k 2, so 90.
    for (int k = 0; k < 4; ++k)
      if (in.key_pressed('1' + k)) set_room_speed(w, speeds[k]);
  }
  if (in.key_pressed('M')) prompt_money();
  if (in.key_pressed(rt::key::page_up)) resize_window(w, 1440, 575);
  if (in.key_pressed(rt::key::page_down)) resize_window(w, 1024, 800);
  if (in.key_pressed(rt::key::home)) resize_window(w, 1024, 575);
}

void main::prompt_money() {
  rt::World& w = world();
  auto& progress = w.state<FrameState>().progress_map;
  auto it = progress.find("money");
  long long money = it != progress.end() ? whole_within(*it, 0, kMaxCoins, 0) : 0;
  auto answer = backend(w).prompt_number("Set money", money);
  if (!answer) return;
  // An answer of -5 becomes 0, and one above kMaxCoins is cut to it. The amount is stored and
  // saved before money_changed runs, so the listener finds the new value in place.
  progress["money"] = std::clamp<long long>(*answer, 0, kMaxCoins);
  save_progress(w);
  if (auto& changed = w.state<FrameLinks>().money_changed) changed(w);
}

void main::list_instances_under_mouse() {
  rt::World& w = world();
  const auto& in = w.input();
  // The pointer is given in GUI units but instances lie in room units, so it goes through the view
  // first.
  double mx = w.view().room_x_of(in.right_gui_x()), my = w.view().room_y_of(in.right_gui_y());
  nlohmann::json rows = nlohmann::json::array();
  w.each<rt::Instance>([&](rt::Instance& i) {
    if (!instance_hit(i, mx, my, true)) return;
    rows.push_back({i.object_name(), "x: " + number_text(i.x), "y: " + number_text(i.y),
                    "depth: " + number_text(i.depth), "id: " + std::to_string(i.id())});
  });
  ssd(w, rows);
}

void main::on_gui_draw_end() {
  if (draw_coords != 1) return;
  rt::World& w = world();
  const auto& mouse = w.input().device(0);
  std::string text = "X: " + number_text(mouse.room_x) + "\nY: " + number_text(mouse.room_y);
  double tw = 0, th = 0;
  text_size(w, text, "font0", tw, th);
  const auto& view = w.view();
  // Text that would run past the right or bottom edge is aligned the other way: at gui_x 1000 with
  // a text width of 80 and gui_w 1024, halign 2 puts it to the left of the pointer.
  int halign = mouse.gui_x + tw > view.gui_w ? 2 : 0;
  int valign = mouse.gui_y + th > view.gui_h ? 2 : 0;
  draw_text(w, mouse.gui_x, mouse.gui_y, text, "font0", c_black, halign, valign);
}

}  // namespace frame
