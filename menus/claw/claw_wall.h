#pragma once
#include "runtime/core/Instance.h"

namespace menus::claw {

// A solid block of the machine (its floor, the chute's divider): toys and the claw rest on it.
// The room gives its size; the picture is scaled to it and the body is a box of that size
// centred on the origin.
class claw_wall : public rt::Instance {
 public:
  claw_wall(double width, double height) : width_(width), height_(height) {}
  void on_create() override;

 private:
  double width_, height_;
};

}  // namespace menus::claw
