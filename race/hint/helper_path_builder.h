#pragma once
#include <string>
#include <vector>

#include "frame/touch/mtObj.h"
#include "runtime/motion/Path.h"

namespace race {

// A desktop tool for making hint hand paths: drag with the mouse and, on letting go, the path
// is written to the debug log as code, relative to where the drag began and in room points.
// Nothing in the game makes one; a developer places it by hand.
class helper_path_builder : public frame::mtObj {
 public:
  static constexpr double kSpacing = 10;
  static constexpr double kPointSpeed = 50;

  void on_create() override;
  void on_step() override;
  void on_draw() override {}
  void on_draw_end() override;
  void touch_down_any() override;
  void touch_up_any() override;

  const std::vector<rt::PathPoint>& points() const { return points_; }
  bool recording() const { return recording_; }
  // The code that makes a hint hand's path of the recorded points, shifted by (-dx, -dy).
  std::string path_code(double dx, double dy) const;

 private:
  bool recording_ = false;
  rt::PathPoint first_;
  std::vector<rt::PathPoint> points_;
};

}  // namespace race
