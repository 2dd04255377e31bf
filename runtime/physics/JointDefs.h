#pragma once

namespace rt {

// Joint descriptions. Anchors are room pixels, axes are directions in the first body's frame
// (y down the screen). Motor speeds are the solver's: radians per second for wheels and hinges
// (positive turns the second body clockwise on screen relative to the first), metres per second
// for pistons (positive along the axis). Torques are N m, forces N. Joined bodies never collide.

struct WheelJointDef {
  double anchor_x = 0, anchor_y = 0;
  double axis_x = 0, axis_y = 1;  // the suspension's direction
  bool motor = false;
  double motor_speed = 0;
  double max_motor_torque = 0;
  double frequency = 2;  // of the suspension spring, Hz; 0 leaves the wheel free along the axis
  double damping_ratio = 0.7;
};

struct RevoluteJointDef {
  double anchor_x = 0, anchor_y = 0;
  // Angles in degrees from the pose at creation, positive clockwise on screen.
  bool limit = false;
  double lower_angle = 0, upper_angle = 0;
  bool motor = false;
  double motor_speed = 0;
  double max_motor_torque = 0;
};

struct PrismaticJointDef {
  double anchor_x = 0, anchor_y = 0;
  double axis_x = 0, axis_y = 1;
  // Translations in pixels along the axis from the pose at creation.
  bool limit = false;
  double lower_translation = 0, upper_translation = 0;
  bool motor = false;
  double motor_speed = 0;
  double max_motor_force = 0;
};

}  // namespace rt
