#pragma once
#include <optional>

namespace rt {
class World;
}

namespace frame {

inline constexpr double ref_width = 1024, ref_height = 575;
inline constexpr double max_width = 1440, max_height = 800;

// The visible area and the port that a window of w x h pixels gets.
struct ViewFit {
  double game_width, game_height;
  double view_x, view_y;
  double port_w, port_h;
};
// None for a window without area.
std::optional<ViewFit> fit_view(double window_w, double window_h);

// Fits the design area to the window: the view globals, the GUI layer, camera and port.
void setup_view(rt::World& world);
// The start room's fitting, before the first screen change.
void setup_view_start(rt::World& world);

// The window's size in pixels (1024 x 575 without a window).
void window_size(rt::World& world, int& w, int& h);

}  // namespace frame
