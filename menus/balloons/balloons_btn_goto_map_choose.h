#pragma once
#include "menus/balloons/fading_btn.h"

namespace menus {

// To the map screen, after the bonus game.
class balloons_btn_goto_map_choose : public fading_btn {
 public:
  void on_create() override;
  void click() override;
};

}  // namespace menus
