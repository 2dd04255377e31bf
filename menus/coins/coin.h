#pragma once
#include "runtime/core/Instance.h"

namespace menus {

// A coin on its way to the room's money counter, which pulls it in and counts it when it
// arrives. It has no behaviour of its own.
//
// Paying coins from any room: add them to "money" first (add_money), then create a coin
// where they were won, e.g. world.create<coin>(x, y, -100). The counter only shows them.
class coin : public rt::Instance {
 public:
  void on_create() override;
};

}  // namespace menus
