/*
 * Draws and fits text through the frame layer's text calls; a scale from the fitting can be passed
 * to the drawing.
 */
#include "menus/common/NumberText.h"

#include <algorithm>

#include "frame/draw/draw.h"

namespace menus {

void draw_text_centred(rt::World& world, double x, double y, std::string_view text, const std::string& font,
                       double scale, std::uint32_t colour, double alpha) {
  frame::draw_text_scaled(world, x, y, std::string(text), font, colour, 1, 1, scale, alpha);
}

double fit_scale(rt::World& world, const std::string& text, const std::string& font, double box_w, double box_h) {
  double w = 0, h = 0;
  frame::text_size(world, text, font, w, h);
  if (w <= 0 || h <= 0) return 1;
  // The tighter axis decides: 200 x 50 text in a 100 x 40 box gives min(0.5, 0.8) = 0.5.
  return std::min(box_w / w, box_h / h);
}

}  // namespace menus
