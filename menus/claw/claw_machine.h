#pragma once
#include "menus/claw/claw_center.h"
#include "menus/claw/claw_horizontal_motor.h"
#include "menus/claw/claw_left.h"
#include "menus/claw/claw_right.h"
#include "menus/claw/claw_toy.h"
#include "runtime/core/Ref.h"
#include "runtime/physics/Joint.h"

namespace rt {
class World;
}

namespace menus::claw {

// The moving machine: the carriage, the hub on its piston and the two arms on their hinges,
// and the operations the play drives them with. Motor speeds are the solver's: with 60 px to
// the metre, the piston's 2 m/s is 2 px a frame and the hinges' 2 rad/s close the claw in a
// sixth of a second.
class claw_machine {
 public:
  // Makes the parts at their places and joins them.
  void build(rt::World& world, double depth);

  void lower() { claw_piston.set_motor_speed(motor_speed); }
  void raise() { claw_piston.set_motor_speed(-motor_speed); }
  void hold() { claw_piston.set_motor_speed(0); }
  double piston_translation() const { return claw_piston.translation(); }
  void close();
  void open();
  void stop_arms();

  double carriage_x() const;
  void set_carriage_speed(double px_per_frame);

  // A carried toy leaves the simulation and hangs in the claw; released, it falls from there.
  void pin_toy(claw_toy& toy);
  void release_toy();
  claw_toy* grabbed_toy() const;

  claw_center* hub() const { return hub_.get(); }
  claw_horizontal_motor* carriage() const { return carriage_.get(); }

  double claw_min_x = 260, claw_max_x = 750;
  double motor_speed = 2;
  double piston_lower_limit = 10, piston_upper_limit = 180;
  rt::Joint claw_piston, claw_motor_left, claw_motor_right;

 private:
  rt::Ref<claw_horizontal_motor> carriage_;
  rt::Ref<claw_center> hub_;
  rt::Ref<claw_left> left_;
  rt::Ref<claw_right> right_;
};

}  // namespace menus::claw
