#pragma once
#include <optional>

namespace rt {

class Instance;
class Renderer;

// A box in room (or GUI) coordinates; right and bottom are the far edges.
struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool contains(double x, double y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// The instance's mask (mask_index, else its sprite) placed, scaled and turned as it is
// drawn: the axis-aligned box around it. None when the instance has no picture mask.
std::optional<Box> instance_bbox(Renderer& renderer, const Instance& inst);
// Whether (x, y) hits the instance: inside its box, or, when precise, on an opaque pixel
// of its mask's current frame.
bool instance_hit(Renderer& renderer, const Instance& inst, double x, double y, bool precise);

}  // namespace rt
