#pragma once
#include "runtime/core/Instance.h"
#include "runtime/core/OneOnly.h"

namespace frame {

// The lasting main controller: the frame-rate factor and the game data of the run, and on
// the desktop build the developer keys and the mouse-coordinates overlay.
class main : public rt::Instance, public rt::OneOnly<main> {
 public:
  void on_create() override;
  void on_step() override;
  void on_draw() override {}
  void on_gui_draw_end() override;

  int draw_coords = 0;

 private:
  void developer_keys();
  void list_instances_under_mouse();
  void prompt_money();
};

// Changes the frame rate and the factor the menu easings use.
void set_room_speed(rt::World& world, int fps);

}  // namespace frame
