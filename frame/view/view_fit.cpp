#include "frame/view/view_fit.h"

#include <algorithm>
#include <utility>

#include "frame/FrameState.h"
#include "frame/draw/Backend.h"
#include "runtime/core/World.h"

namespace frame {

std::optional<ViewFit> fit_view(double w, double h) {
  if (w < h) std::swap(w, h);  // always reasoned as landscape
  if (w < 1 || h < 1) return std::nullopt;
  const double design = ref_width / ref_height;
  double ratio = std::clamp(w / h, ref_width / max_height, max_width / ref_height);
  ViewFit f{};
  if (ratio > design) {
    f.game_width = ratio * ref_height;
    f.game_height = ref_height;
    f.port_w = h * ratio;
    f.port_h = h;
  } else {
    f.game_width = ref_width;
    f.game_height = ref_width / ratio;
    f.port_w = w;
    f.port_h = w / ratio;
  }
  f.view_x = (ref_width - f.game_width) / 2;
  f.view_y = (ref_height - f.game_height) / 2;
  return f;
}

void window_size(rt::World& world, int& w, int& h) {
  w = static_cast<int>(ref_width);
  h = static_cast<int>(ref_height);
  backend(world).window_size(w, h);
}

void setup_view(rt::World& world) {
  int w = 0, h = 0;
  window_size(world, w, h);
  auto fit = fit_view(w, h);
  if (!fit) return;
  auto& s = world.state<FrameState>();
  s.game_width = fit->game_width;
  s.game_height = fit->game_height;
  s.view_x = fit->view_x;
  s.view_y = fit->view_y;
  s.view_x_2 = s.view_x + s.game_width;
  s.view_y_2 = s.view_y + s.game_height;
  auto& v = world.view();
  v.gui_w = s.game_width;
  v.gui_h = s.game_height;
  v.camera_x = s.view_x;
  v.camera_y = s.view_y;
  v.camera_w = s.game_width;
  v.camera_h = s.game_height;
  v.port_w = fit->port_w;
  v.port_h = fit->port_h;
}

// The start room shows only the splash; it needs the same globals and GUI size as any
// fitted screen, because the first transition draws in that GUI layer.
void setup_view_start(rt::World& world) { setup_view(world); }

}  // namespace frame
