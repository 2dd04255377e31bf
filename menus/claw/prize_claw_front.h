#pragma once
#include "runtime/core/Instance.h"

namespace menus::claw {

// The machine's front (layer Machine_front): its frame, the chute's opening and the coin slot.
class prize_claw_front : public rt::Instance {
 public:
  void on_create() override;
};

}  // namespace menus::claw
