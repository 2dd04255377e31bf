/*
 * Runs a race from entering the room to leaving it. on_create fits the view, makes the particles,
 * loads the map and places the controls, then a short timer brings in the cars, the countdown and
 * the progress bar. A second timer, started by the finish line, advances and saves the progress
 * and moves on to the balloons room. If the map cannot be loaded, neither the cars nor the
 * controls appear and the room is left at once.
 */
#include "race/level/terrain_controller.h"

#include <nlohmann/json.hpp>
#include <string>

#include "frame/FrameLinks.h"
#include "frame/FrameState.h"
#include "frame/instance_create.h"
#include "frame/logging.h"
#include "frame/screens/room_goto.h"
#include "frame/screens/rooms.h"
#include "frame/sound/positional.h"
#include "frame/sound/sound.h"
#include "frame/stores/stores.h"
#include "frame/view/view_fit.h"
#include "race/RaceState.h"
#include "race/hud/countdown.h"
#include "race/hud/pedal.h"
#include "race/hud/race_controls.h"
#include "race/hud/road_progress_bar.h"
#include "race/level/CarLinks.h"
#include "race/level/race_progress.h"
#include "race/props/PropTally.h"
#include "race/terrain/map_spawn.h"
#include "runtime/core/Launch.h"
#include "runtime/physics/Physics.h"

namespace race {

using nlohmann::json;

namespace {

constexpr int kAutumn = 2;
constexpr int kCountdownStartSound = 22;
constexpr int kEngineLoopSound = 19;
constexpr double kViewEnlargement = 1.3;

// A key that is missing or holds no number reads as 0, so fresh progress starts at the first
// season and map.
int progress_int(rt::World& world, const char* key) {
  const json& v = world.state<frame::FrameState>().progress_map.value(key, json());
  return v.is_number() ? static_cast<int>(v.get<double>()) : 0;
}

std::string season_name(rt::World& world, int season) {
  const auto& seasons = world.state<frame::FrameState>().seasons;
  return season >= 0 && season < static_cast<int>(seasons.size()) ? seasons[season] : "";
}

// The map's file name, or empty when the stored season and map name no listed map.
std::string map_file_name(rt::World& world, int season, int map) {
  const json& lists = world.state<frame::FrameState>().maps_list;
  // The range checks must come before the indexing, since operator[] on a const JSON array does
  // not check bounds.
  if (!lists.is_array() || season < 0 || season >= static_cast<int>(lists.size())) return "";
  const json& list = lists[season];
  if (!list.is_array() || map < 0 || map >= static_cast<int>(list.size()) || !list[map].is_string()) return "";
  return list[map];
}

std::vector<int> maps_per_season(rt::World& world) {
  std::vector<int> counts;
  for (const json& list : world.state<frame::FrameState>().maps_list)
    counts.push_back(list.is_array() ? static_cast<int>(list.size()) : 0);
  return counts;
}

// The car makers take just a position and depth, so the record and driver number travel through
// RaceState and must be set before the maker is called. An index outside the list gives an empty
// record.
void set_spawn_values(rt::World& world, int index, int driver) {
  auto& race = world.state<RaceState>();
  const json& cars = world.state<frame::FrameState>().cars_list;
  race.car_index = index;
  race.car_data_struct = cars.is_array() && index >= 0 && index < static_cast<int>(cars.size()) ? cars[index]
                                                                                                 : json::object();
  race.driver_ind = driver;
}

}  // namespace

void terrain_controller::on_create() {
  rt::World& w = world();
  // The heads-up controls below are placed from the visible area, so it is fitted to the
  // window first (the room's creation step would come only after the placed instances);
  // afresh at every entry and restart, so the cars' enlargement of the camera starts from
  // the design size each time.
  frame::setup_view(w);
  // The tally lives in the world state and outlasts the room, so it is emptied for each race.
  w.state<PropTally>() = PropTally{};
  alarm_1_buffer = -1;
  cam_clamp_x = -1;
  const int season = progress_int(w, "cur_season_ind");
  const int map = progress_int(w, "cur_map_ind");
  create_race_particles(w, season);
  enable_rain = season == kAutumn ? 1 : 0;
  if (enable_rain) rain_.create(w);
  frame::ssd(w, "Season: " + std::to_string(season) + "(" + season_name(w, season) + "), map: " +
                    std::to_string(map), 4);
  // Returning here leaves the cars timer unset, so no race begins while the room changes.
  // Particles and rain made above are still released in on_destroy.
  if (!load_map(season, map)) return leave_for_map_screen();
  w.state<RaceState>().pause = false;
  // Two frames later the map's objects and the controls are in place, which spawn_cars relies on:
  // it looks for held pedals, and the progress bar needs the finish line.
  timers[kCarsTimer] = 2;
  place_controls();
}

bool terrain_controller::load_map(int season, int map) {
  rt::World& w = world();
  w.state<RaceState>().load_buffer = -1;
  const std::string file = map_file_name(w, season, map);
  if (file.empty()) {
    w.log().line("map: no map " + std::to_string(map) + " in season " + std::to_string(season));
    return false;
  }
  frame::ssd(w, file, 4);
  const auto wall_x = map_spawn_from_buffer_file(w, file);
  // Tests whether a wall position came back, not its value, so a wall at x 0 still counts as a
  // loaded map.
  if (!wall_x) return false;
  cam_clamp_x = *wall_x;
  return true;
}

// The map screen, or the menu in a build without one.
void terrain_controller::leave_for_map_screen() {
  // Keeps the developer's finish key from advancing the progress for a map that was not loaded.
  map_failed_ = true;
  rt::World& w = world();
  const int target = w.room_def(frame::room::map_choose) ? frame::room::map_choose : frame::room::menu;
  frame::room_goto_ext(w, target, frame::kCrossFade, true);
}

void terrain_controller::place_controls() { place_race_controls(world()); }

void terrain_controller::spawn_cars() {
  rt::World& w = world();
  auto& links = w.state<CarLinks>();
  auto& frame_state = w.state<frame::FrameState>();
  auto& race = w.state<RaceState>();
  // Both makers are needed; without them the race still gets its countdown and bar, but no cars.
  if (!links.player_car || !links.enemy_car) {
    w.log().line("race: this build has no race cars");
  } else {
    const json& cars = frame_state.cars_list;
    const int player_index = player_car_index(cars, frame_state.progress_map.value("cur_car_ind", json()), w.log());
    set_spawn_values(w, player_index, 0);
    rt::Instance& player = links.player_car(w, 512, 240, -50);
    // A pedal already held when the car arrives drives it, as it would a moment later.
    if (links.pedal_press)
      w.each<pedal>([&](pedal& p) {
        if (p.pressed) links.pedal_press(player, 1);
      });
    frame::set_listener(w, player.x, player.y);
    // The finish line, the progress bar and the confetti find the car through this id, so it must
    // be set before the bar is made below.
    frame_state.player_car_id = player.id();
    const rt::Body* player_body = rt::body_of(player);
    const double player_mass = player_body ? player_body->mass() : 0;
    // Taken from the player's car and stored before the opponents are made: a player torque of
    // 1000 gives them 850.
    race.enemy_torque = links.motor_torque ? links.motor_torque(player) * 0.85 : 0;
    if (links.cam_clamp_x) links.cam_clamp_x(player, cam_clamp_x);
    rt::View& v = w.view();
    v.camera_w *= kViewEnlargement;
    v.camera_h *= kViewEnlargement;
    // Centred after the enlargement, because the half width depends on it. A view 1000 wide
    // becomes 1300, and with the player at 512 the camera starts at -138.
    v.camera_x = player.x - v.camera_w / 2;
    v.camera_y = player.y - v.camera_h / 2;
    const double player_speed = links.get_motor_speed_forward ? links.get_motor_speed_forward(player) : 0;
    // One row per opponent, its x and its depth. choose_opponents returns at most two, so the
    // index stays inside the table; a third opponent would need a third row.
    const double starts[2][2] = {{150, -48}, {300, -46}};
    const auto opponents = choose_opponents(cars, player_index, w.random());
    for (std::size_t i = 0; i < opponents.size(); ++i) {
      set_spawn_values(w, opponents[i], static_cast<int>(i) + 1);
      rt::Instance& enemy = links.enemy_car(w, starts[i][0], 240, starts[i][1]);
      if (links.AI) links.AI(enemy, 1);
      if (links.motor_speed_forward && links.get_motor_speed_forward)
        links.motor_speed_forward(enemy, std::min(links.get_motor_speed_forward(enemy), 0.4 * player_speed));
      if (rt::Body* body = rt::body_of(enemy); body && player_mass > 0)
        body->set_mass_properties(player_mass, 0, 0, body->inertia());
    }
  }
  // The spawn values are meant for the cars made above, so they are cleared once the last one
  // exists.
  race.car_index = 0;
  race.car_data_struct = 0;
  race.driver_ind = 0;
  race.enemy_torque = 0;
  frame::instance_create<countdown>(w, 0, 0);
  frame::snd(w, kCountdownStartSound);
  frame::instance_create<road_progress_bar>(w, 0, 0);
}

void terrain_controller::on_timer(int timer) {
  if (timer == kCarsTimer) spawn_cars();
  if (timer == kFinishTimer) finish();
}

void terrain_controller::finish() {
  rt::World& w = world();
  auto& s = w.state<frame::FrameState>();
  w.log().line("race: finished; " + w.state<PropTally>().summary());
  // Advancing comes before saving, so that the stored progress already names the next map.
  // end_game is set when no map is left.
  if (advance_progress(s.progress_map, maps_per_season(w))) s.end_game = 1;
  frame::save_progress(w);
  // Leaves the room by way of on_user, which holds the room change.
  user_event(0);
}

void terrain_controller::on_user(int n) {
  if (n == 0) frame::room_goto_ext(world(), frame::room::balloons, frame::kSlide, true);
}

void terrain_controller::on_step() {
  rt::World& w = world();
  // Rain needs this check because its particles are advanced by hand and so are not stopped by the
  // physics pause.
  if (enable_rain && !w.state<RaceState>().pause) rain_.step(w);
  if (w.state<rt::Launch>().os == rt::kOsDesktop) developer_keys();
}

void terrain_controller::developer_keys() {
  auto& in = world().input();
  if (in.key_pressed('R')) world().restart_room();
  // Lets the finish timer run out almost at once, which goes through the normal finish, saving
  // included, without a car crossing the line.
  if (in.key_pressed('F') && !map_failed_) timers[kFinishTimer] = 1;
}

void terrain_controller::on_room_end() {
  frame::sound_stop(world(), kEngineLoopSound);
  // Destroying the controller at the room's end runs on_destroy, which gives back the particles
  // before the next race makes new ones.
  destroy();
}

void terrain_controller::on_destroy() {
  destroy_race_particles(world());
  // Tied to the same flag as the creation, so rain is released just where it was made.
  if (enable_rain) rain_.destroy(world());
}

}  // namespace race
