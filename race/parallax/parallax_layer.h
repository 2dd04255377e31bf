#pragma once
#include <vector>

namespace rt {
class World;
struct View;
}  // namespace rt

namespace race {

// One endless row of pictures behind the road. The last entry of sprites repeats the first,
// so walking past it continues with entry 1 and the row closes into a ring.
struct parallax_layer {
  double pos_x = 0, pos_y = 0;  // the stored position; only the wrap changes it
  double xspeed = 0, yspeed = 0;  // the share of the camera's movement the row follows
  std::vector<int> sprites;
  // Per entry of sprites, the clear rows its picture was loaded without (missing: none).
  std::vector<int> rows_cut;

  // Draws the row for the view, which has moved (dx, dy) since the controller began, and
  // moves the stored x by whole rounds when the row is about to run out on either side.
  void draw(rt::World& world, const rt::View& view, double dx, double dy);
};

}  // namespace race
