#pragma once
#include <cstdint>
#include <string>

#include "frame/buttons/btn.h"
#include "runtime/gfx/OwnedSprite.h"

namespace localisation {

// One language of the language screen's grid: its own name in a frame, a check mark on the
// current language, a glow on the suggested one, and a download mark on a language whose
// voice pack must be fetched first (greyed, with a no-network mark left of the name, while
// offline).
class btn_lang : public frame::btn {
 public:
  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void click() override;

  // The creator's settings, right after it made the button: the frame picture, then the
  // name's picture in the room the frame and the mark leave.
  void set_up(const std::string& code, bool selected, bool suggested, bool to_fetch);

  // Whether it is drawn greyed: its pack is still to be fetched and there is no network.
  bool greyed() const { return online == 0 && download == 1; }

  std::string locale;
  int sel = 0;
  int blink = 0;
  int download = 0;
  int online = 1;
  rt::OwnedSprite text_spr;
  std::uint32_t hl_color = 0xC0C0C0;
  double hl_alpha = 0;

 private:
  void make_name_image();
  void draw_glow();
  void draw_marks();
};

}  // namespace localisation
