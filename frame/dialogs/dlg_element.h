#pragma once

namespace frame {

// What every dialog element carries: its index into the position tables and the layout
// editor's state.
struct dlg_element {
  int ind = -1;
  int dev_mode = 0;  // 1: edit mode
  int md = 0;        // 1 while a touch that began on the element is held
  double md_x = 0, md_y = 0;
};

}  // namespace frame
