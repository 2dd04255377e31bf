#include "frame/startup/start.h"

#include <cmath>
#include <string>

#include "frame/FrameLinks.h"
#include "frame/FrameState.h"
#include "frame/draw/Backend.h"
#include "frame/draw/draw.h"
#include "frame/editor/layout_editor.h"
#include "frame/instance_create.h"
#include "frame/logging.h"
#include "frame/screens/bg.h"
#include "frame/screens/room_goto.h"
#include "frame/screens/room_numbers.h"
#include "frame/sound/sound.h"
#include "frame/startup/main.h"
#include "frame/stores/stores.h"
#include "frame/stores/text_files.h"
#include "frame/touch/mtPool.h"
#include "frame/view/sprite_geometry.h"
#include "runtime/core/Launch.h"
#include "runtime/core/World.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/StoragePaths.h"

namespace frame {

namespace {

constexpr const char* kFirstStartMarker = "first_start.txt";

bool seed_given(const rt::Launch& launch) {
  for (const auto& a : launch.args)
    if (a == "--seed") return true;
  return false;
}

// An instance of a later subsystem, made through its registered factory.
rt::Instance* make_linked(rt::World& world, const char* type, double x, double y, double depth) {
  auto& factories = world.state<FrameLinks>().factories;
  auto it = factories.find(type);
  if (it == factories.end()) {
    world.log().line(std::string("start: no ") + type + " in this build");
    return nullptr;
  }
  rt::Instance& made = it->second(world, x, y, depth);
  made.persistent = true;
  return &made;
}

template <class T>
void make_own(rt::World& world) {
  instance_create<T>(world, 1, 1).persistent = true;
}

}  // namespace

void startupset(rt::World& world) {
  const auto& launch = world.state<rt::Launch>();
  // Headless runs and runs given a seed replay the same; every other launch draws anew.
  if (!launch.headless && !seed_given(launch)) world.random().seed_from_clock();
  backend(world).disable_power_saving();
  auto& s = world.state<FrameState>();
  s.room_next_.reset();
  std::vector<std::string> command_line{launch.executable};
  command_line.insert(command_line.end(), launch.args.begin(), launch.args.end());
  s.project_directory = get_project_dir(command_line, "hillhop");
  s.load_res.clear();
  s.load_res_made = true;
  get_setting(world);
}

bool plays_splash(int os) { return os != rt::kOsDesktop; }

int start::seconds(double s) const { return static_cast<int>(std::lround(s * world().fps())); }

void start::on_create() {
  rt::World& w = world();
  make_linked(w, "age_input_controller", 0, 0, 0);
  const int os = w.state<rt::Launch>().os;
  w.state<FrameState>().remote_init = 0;
  start_optimize = 0;
  assets_init = os == rt::kOsAndroid ? 0 : 1;
  startupset(w);

  sprite_index = sprite_named(w, kSplashSprite);
  image_index = 0;
  // Measuring the strip decodes it: only a start that plays it asks.
  if (plays_splash(os))
    if (auto info = image_info(w, sprite_index)) splash_frames_ = std::max(1, info->frames);
  // The strip plays once over the splash's length; a hair over the exact speed, so that
  // rounding in the sum cannot hold the last frame back by one step.
  image_speed = splash_frames_ / (kSplashSeconds * w.fps()) * (1 + 1e-9);

  if (!plays_splash(os)) {
    user_event(1);
    user_event(0);
    timers[0] = 1;
  } else {
    snd(w, 6, 0, 10);
  }
  if (os != rt::kOsDesktop)
    if (auto& send = w.state<FrameLinks>().send_event) send(w, "funnel", {"rm_start", "enter", "1"});
}

void start::on_animation_end() {
  splash_stopped = true;
  image_speed = 0;
  image_index = splash_frames_ - 1;
  if (assets_init == 1) {
    sd(world(), "start: anim final");
    user_event(1);
  } else {
    // The platform reports its asset copy once at every start; should that report never
    // come, the start-up goes on after a few seconds rather than stay on the splash.
    timers[2] = seconds(kAssetCopyTimeoutSeconds);
  }
}

void start::on_async(const nlohmann::json& message) {
  if (!message.is_object() || message.value("id", std::string()) != "assets_copy") return;
  if (assets_init == 1 && lasting_made_) return;  // a late report after the time-out
  assets_ready(true);
}

void start::assets_ready(bool reported) {
  assets_init = 1;
  sd(world(),
     reported ? "start: check_copy finall" : "start: check_copy time out, going on without the report");
  timers[2] = -1;
  if (auto marker = world().state<rt::StoragePaths>().save_file(kFirstStartMarker)) {
    if (!rt::file_exists(*marker)) {
      start_optimize = 1;
      world().state<rt::StoragePaths>().ensure_save_dir();
      file_write_text(*marker, "kek");
    }
  }
  if (splash_stopped) user_event(1);
}

void start::on_user(int n) {
  if (n == 1) make_lasting_instances();
  if (n == 0) make_ad_controller();
}

void start::make_lasting_instances() {
  if (lasting_made_) return;  // the ready moment is taken once
  lasting_made_ = true;
  rt::World& w = world();
  sd(w, "start: create objects");
  make_linked(w, "service_host", 1, 1, -1);
  make_own<mtPool>(w);
  make_own<bg>(w);
  make_linked(w, "remote_config_host", 1, 1, -1);
  make_own<main>(w);
  make_linked(w, "analytics", 1, 1, -1);
  timers[1] = start_optimize == 1 ? seconds(3) : 10;
}

void start::make_ad_controller() {
  rt::World& w = world();
  timers[0] = start_optimize == 1 && w.state<FrameState>().remote_init == 0 ? seconds(3) : 10;
  sd(w, "start: goto next time out = " + std::to_string(timers[0]));
  make_linked(w, "mediation_child", 1, 1, -1);
}

void start::on_timer(int timer) {
  if (timer == 0) leave();
  if (timer == 1) {
    user_event(0);
    sd(world(), "start: create objects end");
  }
  if (timer == 2 && assets_init == 0) assets_ready(false);
}

void start::leave() {
  rt::World& w = world();
  // The splash is not drawn again: the start room's last frame is plain white, and its
  // pixels make room for the first screen's.
  if (sprite_index >= 0) backend(w).release_image(sprite_index);
  sprite_index = -1;
  sd(w, "start: goto next finall");
  auto& s = w.state<FrameState>();
  if (s.current_mod != "XX") return room_goto_ext(w, room::menu, kCrossFade, true);
  auto& get_lang = w.state<FrameLinks>().get_lang;
  if (get_lang && get_lang(w) == "en") {
    s.current_mod = "en";
    set_setting(w);
    return room_goto_ext(w, room::menu, kCrossFade, true);
  }
  room_goto_ext(w, room::langSel, kCrossFade, true);
}

void start::on_draw() {
  rt::World& w = world();
  draw_clear(w, c_white);
  if (sprite_index >= 0) draw_self_image(*this);
  if (w.state<FrameState>().remote_init == 1 && splash_stopped && timers[0] > 2) timers[0] = 1;
}

}  // namespace frame
