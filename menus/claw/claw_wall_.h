#pragma once
#include "runtime/core/Instance.h"

namespace menus::claw {

// A glass pane of the machine (its sides and lid): it holds the toys and the claw in, and is
// drawn faintly.
// The room gives its size; the picture is scaled to it and the body is a box of that size
// centred on the origin.
class claw_wall_ : public rt::Instance {
 public:
  claw_wall_(double width, double height) : width_(width), height_(height) {}
  void on_create() override;

 private:
  double width_, height_;
};

}  // namespace menus::claw
