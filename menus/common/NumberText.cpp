#include "menus/common/NumberText.h"

#include <algorithm>

#include "frame/draw/draw.h"
#include "runtime/text/TextRenderer.h"

namespace menus {

void draw_text_centred(rt::World& world, double x, double y, std::string_view text, const std::string& font,
                       double scale, std::uint32_t colour, double alpha) {
  rt::TextRenderer* t = rt::TextRenderer::of(world);
  if (!t) return;
  int old_font = t->font();
  auto old_h = t->halign();
  auto old_v = t->valign();
  t->set_font(t->find_font(font));
  t->set_halign(rt::HAlign::centre);
  t->set_valign(rt::VAlign::middle);
  t->draw_ext(x, y, text, scale, scale, 0, colour, alpha);
  t->set_font(old_font);
  t->set_halign(old_h);
  t->set_valign(old_v);
}

double fit_scale(rt::World& world, const std::string& text, const std::string& font, double box_w, double box_h) {
  double w = 0, h = 0;
  frame::text_size(world, text, font, w, h);
  if (w <= 0 || h <= 0) return 1;
  return std::min(box_w / w, box_h / h);
}

}  // namespace menus
