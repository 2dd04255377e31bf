#pragma once
#include <string>

#include "runtime/core/Instance.h"

namespace menus {

// The coins held ("money"), on the GUI layer, with a short pop whenever the number grows.
// Every coin in the room flies to it and is counted on arrival.
//
// Use from any room: money_counter::place(world, gui_x, gui_y, depth) — for example the race
// puts its counter at y = 70 on depth -99. The counter belongs to the room and ends with it;
// a coin still flying when the counter is gone stays where it is (its coin is counted).
class money_counter : public rt::Instance {
 public:
  // A counter at a GUI position; small: the vehicle screen's smaller picture.
  static money_counter& place(rt::World& world, double gui_x, double gui_y, double depth, bool small = false);

  void on_create() override;
  void on_end_step() override;
  void on_draw() override {}
  void on_gui_draw() override;

  // Takes "money" again and fits it to the number box; pop draws it 1.5 times as large at
  // first, easing back.
  void update(bool pop = true);
  // Switches to the small picture (and its smaller number box), without the pop.
  void use_small_picture();

  std::string text;
  double scale = 1;
  double draw_scale = 1;

 private:
  bool arrived(double cx, double cy, double tx, double ty) const;
  bool small_ = false;
};

// Every counter of the room shows "money" again, with the pop.
void update_money_counters(rt::World& world, bool pop = true);

}  // namespace menus
