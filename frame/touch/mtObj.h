#pragma once
#include <optional>

#include "runtime/core/Instance.h"

namespace frame {

// A rectangle in room or GUI coordinates, edges included.
struct Box {
  double left, top, right, bottom;
  bool contains(double px, double py) const { return px >= left && px <= right && py >= top && py <= bottom; }
};

// The bounding box of an instance's collision mask as placed, scaled and turned; none
// without a mask.
std::optional<Box> instance_mask_box(const rt::Instance& inst);
// Whether (px, py) hits an instance: its mask box, or the mask's pixels when precise.
bool instance_hit(const rt::Instance& inst, double px, double py, bool precise);

// The touch base: every object that reacts to touches derives from it, and the dispatcher
// (mtPool) sends it the touch events below.
class mtObj : public rt::Instance {
 public:
  void on_create() override;

  // Touch events, sent by the dispatcher in its begin step.
  virtual void touch_down() {}
  virtual void touch_up_inside() {}
  virtual void touch_down_any() {}
  virtual void touch_up_any() {}

  // Whether (px, py), in this instance's own coordinates, hits it: the bounding box of its
  // collision mask, or the mask's pixels when mt_prec is 1.
  virtual bool hit_test(double px, double py) const;
  // The bounding box of the collision mask as placed, scaled and turned; none without a mask.
  virtual std::optional<Box> mask_box() const;

  int mt_enable = 1;
  int mt_devId_p = -1;
  int mt_devId_r = -1;
  double mt_mouse_x = 0, mt_mouse_y = 0;
  double mt_mouse_xprev = 0, mt_mouse_yprev = 0;
  int mt_prec = 0;
  int mt_over = 0;
  int mt_global = 0;
  int mt_gui = 0;
};

}  // namespace frame
