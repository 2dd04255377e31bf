#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {
class World;
}

namespace menus {

// Text centred on (x, y) at one scale for both axes, in the pass that is running. Without
// text drawing (no display) it draws nothing.
void draw_text_centred(rt::World& world, double x, double y, std::string_view text, const std::string& font,
                       double scale, std::uint32_t colour = 0xFFFFFF, double alpha = 1);
// The factor at which text in font fits a box_w x box_h box; 1 when the text has no size
// (nothing to measure it with).
double fit_scale(rt::World& world, const std::string& text, const std::string& font, double box_w, double box_h);

}  // namespace menus
