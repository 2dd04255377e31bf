/*
 * Makes the race known to the rest of the program: its room, the actions of the pause dialog, the
 * car links and the factories for map objects. Nothing of a race is created here; the tables in
 * the world state are filled so that rooms, dialogs and maps can later call in by id or by name.
 * It therefore has to run before the race room is entered.
 */
#include "race/level/register_race.h"

#include "frame/FrameLinks.h"
#include "frame/FrameState.h"
#include "frame/screens/plain_room.h"
#include "frame/screens/room_goto.h"
#include "frame/screens/rooms.h"
#include "frame/view/view_fit.h"
#include "race/hint/hnd.h"
#include "race/hud/race_pause.h"
#include "race/level/bind_race_cars.h"
#include "race/level/race_particles.h"
#include "race/level/sp_finish.h"
#include "race/level/terrain_controller.h"
#include "race/parallax/paralax_controller.h"
#include "race/props/register_props.h"
#include "race/springboards/sp_springboard.h"
#include "race/springboards/sp_springboard_backward.h"
#include "race/terrain/MapObjectTypes.h"
#include "race/wrecks/sp_car.h"
#include "runtime/core/World.h"

namespace race {

namespace {

// Stands in for the balloons bonus game: once the slide into it has run, on to the menu.
class balloons_stand_in : public rt::Instance {
 public:
  void on_create() override { timers[0] = 40; }
  // The timer number is ignored because timer 0 is the one this class sets.
  void on_timer(int) override { frame::room_goto_ext(world(), frame::room::menu, frame::kCrossFade, false); }
  void on_draw() override {}
};

void add_race_room(rt::World& world) {
  rt::RoomDef r = frame::plain_room(frame::room::terrain_room, "terrain_room");
  // The race pauses the physics and reads the masses of car bodies, so the room needs a physics
  // world. The cars and controls are not placed here: terrain_controller makes them once it runs.
  r.physics = true;
  r.placed.push_back(frame::place<terrain_controller>(0, 0, 0));
  r.placed.push_back(frame::place<paralax_controller>(0, 0, 0));
  world.add_room(std::move(r));
}

void add_plain_balloons_room(rt::World& world) {
  // A balloons room registered before this call is kept, so the order of registration decides
  // which one is used.
  if (world.room_def(frame::room::balloons)) return;
  rt::RoomDef r = frame::plain_room(frame::room::balloons, "balloons");
  r.placed.push_back(frame::place<balloons_stand_in>(0, 0, 0));
  // The race enlarges the camera, so the view is fitted again on arrival here. The race room does
  // this in terrain_controller instead, ahead of placing its controls.
  r.creation = [](rt::World& w) { frame::setup_view(w); };
  world.add_room(std::move(r));
}

void link_pause_dialog(rt::World& world) {
  auto& links = world.state<frame::FrameLinks>();
  // Kept apart from the named button actions because it belongs to the closing of the dialog, not
  // to one button.
  links.resume_race = resume_race;
  links.actions["resume_game"] = resume_game;
  links.actions["restart_game"] = restart_game;
  links.actions["return_to_menu"] = return_to_menu;
  // The pedal makes its hint hands by this name.
  links.factories["hnd"] = [](rt::World& w, double px, double py, double d) -> rt::Instance& {
    return w.create<hnd>(px, py, d);
  };
  links.confetti_burst = [](rt::World& w) {
    // The car is looked up by id at the time of the burst; if it no longer exists, no confetti is
    // thrown.
    if (const auto* car = w.find(w.state<frame::FrameState>().player_car_id)) throw_confetti(w, car->x, car->y);
  };
}

}  // namespace

void register_race(rt::World& world) {
  add_race_room(world);
  add_plain_balloons_room(world);
  link_pause_dialog(world);
  bind_race_cars(world);
  auto& types = world.state<MapObjectTypes>().by_name;
  types["obj_sp_finish"] = map_object_factory<sp_finish>();
  types["obj_sp_car"] = map_object_factory<sp_car>();
  types["obj_sp_springboard"] = map_object_factory<sp_springboard>();
  types["obj_sp_springboard_backward"] = map_object_factory<sp_springboard_backward>();
  register_props(world);
}

}  // namespace race
