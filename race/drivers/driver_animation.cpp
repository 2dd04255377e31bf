/*
 * Chooses driver animations from plain values alone, touching no instance, so the caller has to
 * apply the result.
 */
#include "race/drivers/driver_animation.h"

namespace race {

namespace {
constexpr double kRideSpeed = 6;
constexpr double kKeepRidingSpeed = 4;
}  // namespace

std::string driver_step_animation(const DriverMoment& m) {
  std::string now = m.current;
  std::string next;
  // Changing now as well keeps the two riding rules below from replacing the tease in the same
  // step.
  if (m.player && m.overtook && (now == kRides || now == kIdle)) now = next = kOvertaking;
  const bool riding = m.speed >= kRideSpeed && m.throttle;
  if (now == kIdle && riding) next = kRides;
  if (now == kRides && !riding) next = kIdle;
  return next;
}

std::string driver_end_animation(const std::string& current, double speed) {
  if (current != kOvertaking) return {};
  return speed >= kKeepRidingSpeed ? kRides : kIdle;
}

}  // namespace race
