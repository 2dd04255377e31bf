#pragma once

namespace rt {
class Instance;
class World;
}  // namespace rt

namespace menus {

// Width and height of one frame of a picture; 0 x 0 when it is not loaded.
void sprite_size(rt::World& world, int sprite, double& w, double& h);
// Left and right edges of an instance's picture as placed and scaled.
void image_span(const rt::Instance& inst, double& left, double& right);
// Whether the instance's picture overlaps the visible area horizontally.
bool overlaps_view(const rt::Instance& inst);
// A number eased toward its target by a share of the gap.
inline double ease(double value, double target, double share) { return value + (target - value) * share; }

}  // namespace menus
