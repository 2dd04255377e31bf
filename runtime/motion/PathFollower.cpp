/*
 * Carries an instance along a path, held as a fraction of its length plus an offset that places
 * the path in the room. advance() changes the follower alone: the caller must then copy x() and
 * y() to the instance and detach a finished follower. Starting a path attaches the follower and
 * lists the instance's id for the path motion to visit.
 */
#include "runtime/motion/PathFollower.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Real.h"
#include "runtime/core/World.h"
#include "runtime/motion/PathFollowers.h"

namespace rt {

bool PathFollower::advance() {
  if (finished_) return false;
  // Pixels become a share of the length: speed 4 at a point of speed 50, on a path 200 long, steps
  // 4 * 50 / 100 / 200 = 0.01.
  const double length = path_.length();
  // A path of no length is over as soon as it starts.
  const double step =
      length > 0 ? speed_ * path_.at(position_).speed / 100 / length : std::copysign(1.0, speed_);
  if (step == 0) return false;
  const double next = position_ + step;
  const bool forward = step > 0;
  // Reals within the tolerance of the end count as there, so ten steps of 0.1 arrive.
  if (length > 0 && (forward ? real_less(next, 1) : real_greater(next, 0))) {
    position_ = next;
    return false;
  }
  // A next accepted through the tolerance may lie just short of the end, which would make this
  // negative without the max.
  const double over = std::max(0.0, forward ? next - 1 : -next);  // how far past the end it went
  switch (end_) {
    case PathEnd::stop:
      position_ = forward ? 1 : 0;
      finished_ = true;
      break;
    case PathEnd::restart:
      // The overshoot carries into the new lap: from 0.9 a step of 0.25 lands on 0.15, and from
      // 0.1 a step of -0.25 lands on 0.85.
      position_ = forward ? std::fmod(over, 1.0) : 1 - std::fmod(over, 1.0);
      break;
    case PathEnd::continue_:
      if (!path_.closed()) {
        // The path shifts by the vector from its start to its end, or the reverse when travelling
        // backwards, so the next lap joins on without a jump.
        const PathPoint a = path_.at(0), b = path_.at(1);
        const double sign = forward ? 1 : -1;
        offset_x_ += sign * (b.x - a.x);
        offset_y_ += sign * (b.y - a.y);
      }
      position_ = forward ? std::fmod(over, 1.0) : 1 - std::fmod(over, 1.0);
      break;
    case PathEnd::reverse:
      speed_ = -speed_;
      position_ = forward ? 1 - std::fmod(over, 1.0) : std::fmod(over, 1.0);
      break;
  }
  return true;
}

void path_start(Instance& inst, Path path, double speed, PathEnd end, bool absolute) {
  path_end(inst);
  const double start = speed < 0 ? 1 : 0;
  const PathPoint first = path.at(start);
  // An instance at (50,50) on a path starting at (10,20) gets the offset (40,30).
  const double ox = absolute ? 0 : inst.x - first.x;
  const double oy = absolute ? 0 : inst.y - first.y;
  auto& follower = inst.attach(std::make_unique<PathFollower>(std::move(path), speed, end, ox, oy));
  follower.position_ = start;
  inst.world().state<PathFollowers>().add(inst.id());
  inst.x = follower.x();
  inst.y = follower.y();
}

void path_end(Instance& inst) {
  if (auto* follower = inst.attachment<PathFollower>()) inst.detach(follower);
}

PathFollower* path_follower(const Instance& inst) { return inst.attachment<PathFollower>(); }

}  // namespace rt
