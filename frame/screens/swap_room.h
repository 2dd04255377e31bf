#pragma once
#include "runtime/core/Instance.h"

namespace frame {

// The screen transition: a still of the old screen, then the new screen fading in over it
// (10 draws) or sliding in from the right with a blur (34 draws). Touches are off meanwhile.
class swap_room : public rt::Instance {
 public:
  void on_create() override;
  void on_destroy() override;
  void on_user(int n) override;
  void on_gui_draw_end() override;
  void on_draw() override {}

  int type = 0;
  double pos = 0;
  double speed = 0.1;
  int snapshot = -1;
  // The blur shader's uniforms.
  const char* blur_lvl_uniform = "blur_lvl";
  const char* pixel_size_uniform = "pixel_size";

 private:
  void begin();
  void finish();
  void step();
};

}  // namespace frame
