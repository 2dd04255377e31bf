#pragma once
#include "menus/claw/claw_center.h"
#include "runtime/core/Instance.h"
#include "runtime/core/Ref.h"

namespace menus::claw {

// The carriage on the rail. It holds its height and moves only at the speed it is given (a
// kinematic body that touches nothing); the cable hangs from it down to the hub.
class claw_horizontal_motor : public rt::Instance {
 public:
  void on_create() override;
  void on_draw() override;

  // Pixels a frame along the rail; the body keeps it until told otherwise.
  void set_speed(double px_per_frame);

  rt::Ref<claw_center> hub;
};

}  // namespace menus::claw
