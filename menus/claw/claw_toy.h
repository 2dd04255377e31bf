#pragma once
#include <string>

#include "runtime/core/Instance.h"

namespace menus::claw {

// The part of the room a toy may show in: the machine's glass, so a toy pushed against the
// frame never shows over it.
inline constexpr float kToyRect[4] = {160, 0, 864, 575};

// A float uniform, as the backend names it: its shader and its name.
struct ShaderUniform {
  int shader = -1;
  std::string name;
  bool valid() const { return shader >= 0; }
};

// One toy of the pile: a ball of radius 30 that takes a random picture (which toy it is) and
// a random turn. Once the chute has taken it, it fades out.
class claw_toy : public rt::Instance {
 public:
  void on_create() override;
  void on_timer(int timer) override;
  void on_step() override;
  void on_draw() override;
  bool handles_contact_with(const rt::Instance& other) const override;
  void on_contact(rt::Instance&) override {}

  int frame() const { return static_cast<int>(image_index); }

  ShaderUniform uni_rect;  // "v_rect" of shd_rectCutOut; invalid without a renderer
  bool won = false;      // the chute has counted it
};

}  // namespace menus::claw
