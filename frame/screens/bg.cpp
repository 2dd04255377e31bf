/*
 * Keeps one background instance alive across rooms and picks its picture anew at each room start.
 * Rooms outside the table hide it and clear its sprite. The picture comes through the image cache,
 * so it is loaded again if a screen change has freed it. The back key is handled here too, and
 * only in the menu.
 */
#include "frame/screens/bg.h"

#include "frame/FrameLinks.h"
#include "frame/buttons/btn.h"
#include "frame/dialogs/dlg.h"
#include "frame/draw/draw.h"
#include "frame/draw/image_cache.h"
#include "frame/screens/room_numbers.h"
#include "runtime/core/World.h"

namespace frame {

namespace {

struct Background {
  const char* path;
  const char* cache;
};

const Background* background_of(int room) {
  static const Background parental{"background/bg_parental.png", "bg_parental"};
  static const Background menu{"background/spr_bg_main_menu.png", "spr_bg"};
  static const Background language{"background/spr_parentalBack.png", "spr_bg1"};
  static const Background cars{"background/spr_collection_car_bg.png", "spr_collection_car_bg"};
  switch (room) {
    case room::parental:
      return &parental;
    case room::menu:
      return &menu;
    case room::langSel:
      return &language;
    // Both rooms share one picture under one cache name.
    case room::vehicle_choose:
    case room::balloons:
      return &cars;
    default:
      return nullptr;
  }
}

}  // namespace

void bg::on_create() {
  depth = 2;
  persistent = true;
  const auto* room = world().current_room();
  // The image cache puts a loaded picture's origin at its middle, so the room's centre is the
  // place that makes it fill the room evenly.
  x = (room ? room->width : 1024) / 2.0;
  y = (room ? room->height : 575) / 2.0;
  track_back_key = 1;
  image_speed = 0;
}

void bg::on_room_start() {
  const Background* picture = background_of(world().room());
  visible = picture != nullptr;
  sprite_index = picture ? loadSprite(world(), picture->path, picture->cache) : -1;
}

void bg::on_draw() { draw_self_image(*this); }

void bg::back_key_event() {
  rt::World& w = world();
  if (any_button_frozen(w)) return;
  auto& gate_open = w.state<FrameLinks>().parental_gate_open;
  // The link may be unset, and calling an empty function would throw; unset counts as a closed
  // gate.
  bool gate = gate_open && gate_open(w);
  if (!seen_at_press<dlg>(w) && !gate && w.room() == room::menu) open_dialog(w, "exit");
}

}  // namespace frame
