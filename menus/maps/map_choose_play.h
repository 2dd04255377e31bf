#pragma once
#include "runtime/core/Instance.h"

namespace menus {

// A place holder the map screen keeps on depth -3; it shows nothing and does nothing.
class map_choose_play : public rt::Instance {
 public:
  void on_draw() override {}
};

}  // namespace menus
