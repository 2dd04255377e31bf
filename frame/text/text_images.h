#pragma once
#include <string>
#include <string_view>

#include "runtime/gfx/OwnedSprite.h"

namespace rt {
class World;
}

namespace frame {

// Text style codes: 6 every ordinary caption, 22 link texts, 5 and 4 the birth-year list's
// OK and Cancel labels.
inline constexpr int kCaptionStyle = 6;
inline constexpr int kLinkStyle = 22;

// Pictures of text made at run time, in the current language's fonts: white (the drawing
// colour tints them), origin at the centre, owned by the caller and never part of the image
// cache. Without text drawing (no display) they are empty.

// text at font size `size`, lines wrapped at max_width pixels (0: only at line breaks).
rt::OwnedSprite _text_to_sprite(rt::World& world, std::string_view text, int size, int style, int max_width);
// The same in the fonts of lang rather than of current_mod (a language's own name).
rt::OwnedSprite _text_to_sprite_in(rt::World& world, std::string_view text, const std::string& lang, int size,
                                   int style, int max_width);
// The same with size first, shrunk until the text fits inside box_w x box_h.
rt::OwnedSprite tuvra_resize(rt::World& world, int size, std::string_view text, int style, int box_w,
                             int box_h);
// The same in the fonts of lang rather than of current_mod.
rt::OwnedSprite tuvra_resize_in(rt::World& world, int size, std::string_view text, const std::string& lang,
                                int style, int box_w, int box_h);
// The image's origin by alignment codes: 0 left or top, 1 centre, 2 right or bottom.
void text_sprite_align(rt::World& world, int image, int h, int v);
// One factor for both axes at which text, in the current font, fits inside box_w x box_h.
double text_scale_box(rt::World& world, double box_w, double box_h, std::string_view text);

}  // namespace frame
