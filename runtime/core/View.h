#pragma once

namespace rt {

// View 0 (the camera), its viewport and the GUI layer, in the units the game reasons in.
// The renderer draws with it; input maps GUI positions into the room with it.
struct View {
  double camera_x = 0, camera_y = 0;
  double camera_w = 1024, camera_h = 575;
  double port_w = 1024, port_h = 575;  // the frame surface's size in pixels
  double gui_w = 1024, gui_h = 575;

  double room_x_of(double gui_x) const { return camera_x + gui_x * camera_w / gui_w; }
  double room_y_of(double gui_y) const { return camera_y + gui_y * camera_h / gui_h; }
  double gui_x_of(double room_x) const { return (room_x - camera_x) * gui_w / camera_w; }
  double gui_y_of(double room_y) const { return (room_y - camera_y) * gui_h / camera_h; }
};

}  // namespace rt
