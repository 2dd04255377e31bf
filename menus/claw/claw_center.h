#pragma once
#include "menus/claw/claw_toy.h"
#include "runtime/core/Instance.h"
#include "runtime/core/Ref.h"

namespace menus::claw {

// Where a carried toy hangs: this far below the hub's centre.
inline constexpr double kToyHangDrop = 50;

// The claw's hub: the piston lowers and raises it under the carriage and both arms are hinged
// on it. A toy it carries hangs below it and follows every move.
class claw_center : public rt::Instance {
 public:
  void on_create() override;
  void on_step() override;
  bool handles_contact_with(const rt::Instance& other) const override;
  void on_contact(rt::Instance&) override {}

  // Where a carried toy hangs, and where the grab looks for one.
  double grab_x() const { return x; }
  double grab_y() const { return y + kToyHangDrop; }

  rt::Ref<claw_toy> grabbed_toy;
};

}  // namespace menus::claw
