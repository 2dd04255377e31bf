#pragma once
#include "runtime/core/Instance.h"
#include "runtime/motion/Path.h"

namespace rt {

// What an instance does on reaching the end of its path; each end also runs on_path_end.
enum class PathEnd {
  stop,       // stays at the end and leaves the path
  restart,    // jumps back to the start
  continue_,  // goes round again from where it is: an open path is moved to start at its end
  reverse,    // comes back the way it went
};

// An instance's journey along a path, advanced once a frame after the step by PathMotion.
// Speed is in pixels a frame at a point of speed 100; a negative speed travels from the end.
class PathFollower final : public Attachment {
 public:
  PathFollower(Path path, double speed, PathEnd end, double offset_x, double offset_y)
      : path_(std::move(path)), speed_(speed), end_(end), offset_x_(offset_x), offset_y_(offset_y) {}

  const Path& path() const { return path_; }
  double position() const { return position_; }  // 0..1 along the path
  void set_position(double t) { position_ = t < 0 ? 0 : t > 1 ? 1 : t; }
  double speed() const { return speed_; }
  void set_speed(double speed) { speed_ = speed; }
  PathEnd end_action() const { return end_; }

  // Moves one frame on; true when the end was reached in this frame.
  bool advance();
  // Where the instance stands at the current position.
  double x() const { return path_.at(position_).x + offset_x_; }
  double y() const { return path_.at(position_).y + offset_y_; }
  bool finished() const { return finished_; }

 private:
  friend void path_start(Instance&, Path, double, PathEnd, bool);
  Path path_;
  double speed_;
  PathEnd end_;
  double offset_x_, offset_y_;
  double position_ = 0;
  bool finished_ = false;
};

// Sets the instance on path at speed. absolute: the path's points are room positions and the
// instance goes to the path's start; otherwise the path is carried so that it starts where the
// instance stands. Replaces any path the instance was on.
void path_start(Instance& inst, Path path, double speed, PathEnd end, bool absolute);
// Takes the instance off its path where it stands, with no end event.
void path_end(Instance& inst);
// The instance's journey, or none.
PathFollower* path_follower(const Instance& inst);

}  // namespace rt
