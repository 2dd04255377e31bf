#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/Instance.h"

namespace menus::claw {

// One hook-shaped arm of the claw, hinged on the hub: three convex pieces, its upper end near
// the hub, bulging outward in the middle, its tip curving back toward the centre line.
class claw_arm : public rt::Instance {
 public:
  using Polygon = std::vector<std::pair<double, double>>;
  void on_create() override;
  bool handles_contact_with(const rt::Instance& other) const override;
  void on_contact(rt::Instance&) override {}

 protected:
  virtual std::string picture() const = 0;
  virtual std::array<Polygon, 3> pieces() const = 0;
};

}  // namespace menus::claw
