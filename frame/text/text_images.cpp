/*
 * Turns text into sprites through the drawing backend, with the font and weight taken from the
 * style code. The functions without a language argument take current_mod and forward to their _in
 * forms, so the work is done there. The tuvra_resize pair first asks the backend for a size that
 * fits and then makes the picture at that size.
 */
#include "frame/text/text_images.h"

#include "frame/FrameState.h"
#include "frame/draw/Backend.h"
#include "runtime/core/World.h"

namespace frame {

namespace {

// The font and weight of a style: the birth-year list has a font of its own.
struct StyleFont {
  explicit StyleFont(int style) {
    // Styles 4 and 5 give fnt_age in bold, 6 gives fnt_default in bold, and any other code, such
    // as 22, gives fnt_default unbolded.
    const bool age_list = style == 4 || style == 5;
    name = age_list ? "fnt_age" : "fnt_default";
    bold = style == kCaptionStyle || age_list;
  }
  std::string name;
  bool bold = false;
};

}  // namespace

rt::OwnedSprite _text_to_sprite(rt::World& world, std::string_view text, int size, int style, int max_width) {
  return _text_to_sprite_in(world, text, world.state<FrameState>().current_mod, size, style, max_width);
}

rt::OwnedSprite _text_to_sprite_in(rt::World& world, std::string_view text, const std::string& lang, int size,
                                   int style, int max_width) {
  StyleFont font(style);
  return backend(world).make_text_image(text, font.name, lang, size, font.bold, max_width);
}

rt::OwnedSprite tuvra_resize(rt::World& world, int size, std::string_view text, int style, int box_w,
                             int box_h) {
  return tuvra_resize_in(world, size, text, world.state<FrameState>().current_mod, style, box_w, box_h);
}

rt::OwnedSprite tuvra_resize_in(rt::World& world, int size, std::string_view text, const std::string& lang,
                                int style, int box_w, int box_h) {
  StyleFont font(style);
  Backend& b = backend(world);
  int fitted = b.fit_text_size(text, font.name, lang, size, font.bold, box_w, box_h);
  // The wrap width must be the box_w the size was fitted to, or the lines could break differently
  // and outgrow the box.
  return b.make_text_image(text, font.name, lang, fitted, font.bold, box_w);
}

void text_sprite_align(rt::World& world, int image, int h, int v) {
  Backend& b = backend(world);
  // A width of 25 gives an origin at 12.5 for h 1 and at 25 for h 2; an image the backend has no
  // info for is left alone.
  if (auto info = b.image_info(image)) b.set_image_origin(image, info->width * h / 2.0, info->height * v / 2.0);
}

double text_scale_box(rt::World& world, double box_w, double box_h, std::string_view text) {
  return backend(world).text_scale_to_fit(box_w, box_h, text);
}

}  // namespace frame
