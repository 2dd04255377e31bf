#pragma once
#include <string>

#include "frame/touch/mtObj.h"
#include "runtime/gfx/OwnedSprite.h"

namespace services {

// The privacy link in the age window's corner: a touch opens the privacy page in the browser.
class age_input_link : public frame::mtObj {
 public:
  void on_create() override;
  void on_draw() override;
  void touch_down() override;
  void touch_up_any() override { md = 0; }

  // Sets the caption and makes the link's picture (its touch area too) from it.
  void link_init(const std::string& caption);

  std::string text;
  std::string link;
  std::uint32_t color = 0x6EC7FF;
  int md = 0;
  rt::OwnedSprite image;
};

}  // namespace services
