#pragma once
#include "menus/balloons/fading_btn.h"

namespace menus {

// On to the next race, after the bonus game.
class balloons_play_btn : public fading_btn {
 public:
  void on_create() override;
  void click() override;
};

}  // namespace menus
