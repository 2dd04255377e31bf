#include "menus/claw/register_prize_claw.h"

#include "frame/FrameState.h"
#include "frame/screens/plain_room.h"
#include "frame/screens/room_numbers.h"
#include "frame/view/view_fit.h"
#include "menus/claw/claw_btn_down.h"
#include "menus/claw/claw_btn_left.h"
#include "menus/claw/claw_btn_right.h"
#include "menus/claw/claw_layers.h"
#include "menus/claw/claw_toy.h"
#include "menus/claw/claw_toy_sensor.h"
#include "menus/claw/claw_wall.h"
#include "menus/claw/claw_wall_.h"
#include "menus/claw/prize_claw_bg.h"
#include "menus/claw/prize_claw_controller.h"
#include "menus/claw/prize_claw_front.h"
#include "menus/claw/prize_claw_machine_light.h"
#include "runtime/core/Room.h"
#include "runtime/core/World.h"

namespace menus::claw {

namespace {

constexpr double kRoomW = 1024, kRoomH = 575;
constexpr double kOpeningZoom = 1.3;

// The machine's inside: glass from x 160 to 864; a shelf whose top is at y 430, low enough
// that the lowered claw reaches the bottom row of toys; the chute left of a divider at
// x 332-348, under the rail's left end (260), where the claw lets a toy go.
constexpr double kShelfTop = 430;

void build_walls(rt::World& w) {
  w.create<claw_wall_>(152, 215, kDepthWalls, 16, 430);  // left pane
  w.create<claw_wall_>(872, 215, kDepthWalls, 16, 430);  // right pane
  w.create<claw_wall_>(512, 9, kDepthWalls, 720, 18);    // lid
  w.create<claw_wall>(512, kShelfTop + 21, kDepthWalls, 704, 42);  // shelf
  w.create<claw_wall>(340, 340, kDepthWalls, 16, 180);             // chute divider, top at y 250
  w.create<claw_toy_sensor>(164, kShelfTop - 35, kDepthSensor, 166, 35);
}

// Three rows of toys, 62 px apart, each row over the gaps of the one below.
void build_pile(rt::World& w) {
  const int rows[] = {8, 7, 6};
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < rows[row]; ++i)
      w.create<claw_toy>(378 + row * 31 + i * 62, kShelfTop - 31 - row * 54, kDepthToys);
}

void build_scenery(rt::World& w) {
  w.create<prize_claw_bg>(kRoomW / 2, kRoomH / 2, kDepthBackground);
  w.create<prize_claw_front>(kRoomW / 2, kRoomH / 2, kDepthMachineFront);
  for (int i = 0; i < 6; ++i)
    for (double x : {80.0, 944.0}) w.create<prize_claw_machine_light>(x, 70 + i * 72, kDepthLights);
}

void build_controls(rt::World& w) {
  for (rt::Instance* b : {static_cast<rt::Instance*>(&w.create<claw_btn_left>(430, 522, kDepthControls)),
                          static_cast<rt::Instance*>(&w.create<claw_btn_right>(540, 522, kDepthControls)),
                          static_cast<rt::Instance*>(&w.create<claw_btn_down>(665, 522, kDepthControls))})
    b->image_xscale = b->image_yscale = 0.9;
}

void enter_prize_claw(rt::World& w) {
  frame::setup_view(w);
  // The room opens a little zoomed out; the controller eases the view in.
  rt::View& v = w.view();
  const auto& fs = w.state<frame::FrameState>();
  v.camera_w = kOpeningZoom * fs.game_width;
  v.camera_h = kOpeningZoom * fs.game_height;
  v.camera_x = kRoomW / 2 - v.camera_w / 2;
  v.camera_y = kRoomH / 2 - v.camera_h / 2;
  build_scenery(w);
  build_walls(w);
  build_pile(w);
  build_controls(w);
  w.create<prize_claw_controller>(0, 0, kDepthController);
}

}  // namespace

void register_prize_claw(rt::World& world) {
  rt::RoomDef room = frame::plain_room(frame::room::prize_claw, "rm_prize_claw");
  room.width = static_cast<int>(kRoomW);
  room.height = static_cast<int>(kRoomH);
  room.physics = true;
  room.gravity_y = 10;
  room.creation = enter_prize_claw;
  world.add_room(std::move(room));
}

}  // namespace menus::claw
