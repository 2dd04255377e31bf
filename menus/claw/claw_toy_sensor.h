#pragma once
#include "runtime/core/Instance.h"

namespace menus::claw {

// The sensor at the bottom of the prize chute: a toy that touches it is won. Its origin is its
// top-left corner, so its box is moved by half its size.
class claw_toy_sensor : public rt::Instance {
 public:
  claw_toy_sensor(double width, double height) : width_(width), height_(height) {}
  void on_create() override;
  bool handles_contact_with(const rt::Instance& other) const override;
  void on_contact(rt::Instance& other) override;

 private:
  double width_, height_;
};

}  // namespace menus::claw
