#include "frame/text/text_images.h"

#include "frame/FrameState.h"
#include "runtime/core/World.h"
#include "runtime/gfx/Renderer.h"
#include "runtime/text/TextRenderer.h"

namespace frame {

namespace {

// The font of a style, made current for the call and restored afterwards.
class StyleFont {
 public:
  StyleFont(rt::TextRenderer& t, int style, const std::string& lang)
      : t_(t), old_font_(t.font()), old_lang_(t.language()) {
    const bool age_list = style == 4 || style == 5;
    int font = t.find_font(age_list ? "fnt_age" : "fnt_default");
    t.set_font(font >= 0 ? font : 0);
    bold = style == kCaptionStyle || age_list;
    t.set_language(lang);
  }
  ~StyleFont() {
    t_.set_font(old_font_);
    t_.set_language(old_lang_);
  }
  bool bold = false;

 private:
  rt::TextRenderer& t_;
  int old_font_;
  std::string old_lang_;
};

}  // namespace

rt::OwnedSprite _text_to_sprite(rt::World& world, std::string_view text, int size, int style, int max_width) {
  rt::TextRenderer* t = rt::TextRenderer::of(world);
  if (!t) return {};
  StyleFont font(*t, style, world.state<FrameState>().current_mod);
  return t->make_image(text, size, font.bold, max_width);
}

rt::OwnedSprite tuvra_resize(rt::World& world, int size, std::string_view text, int style, int box_w,
                             int box_h) {
  rt::TextRenderer* t = rt::TextRenderer::of(world);
  if (!t) return {};
  StyleFont font(*t, style, world.state<FrameState>().current_mod);
  int fitted = t->fit_size(text, size, font.bold, box_w, box_h);
  return t->make_image(text, fitted, font.bold, box_w);
}

void text_sprite_align(rt::World& world, int image, int h, int v) {
  rt::Renderer* r = rt::Renderer::of(world);
  rt::Sprite* s = r ? r->sprites().get_mutable(image) : nullptr;
  if (!s) return;
  s->xorig = s->width * h / 2.0;
  s->yorig = s->height * v / 2.0;
}

double text_scale_box(rt::World& world, double box_w, double box_h, std::string_view text) {
  rt::TextRenderer* t = rt::TextRenderer::of(world);
  return t ? t->scale_to_fit(box_w, box_h, text) : 1;
}

}  // namespace frame
