/*
 * Gives game code free functions for drawing, each of which finds the world's backend at the call
 * and passes its arguments on. Nothing is kept between calls, so the order of drawing is the order
 * of the calls. The two sprite functions drop negative image numbers here, before the backend sees
 * them.
 */
#include "frame/draw/draw.h"

#include "frame/draw/Backend.h"
#include "runtime/core/World.h"

namespace frame {

void draw_sprite_ext(rt::World& world, int sprite, double frame, double x, double y, double xscale,
                     double yscale, double angle, std::uint32_t colour, double alpha) {
  // A negative number means "no image": an instance whose sprite_index is -1, such as the
  // background in a room without a picture, draws nothing.
  if (sprite >= 0) backend(world).draw_sprite(sprite, frame, x, y, xscale, yscale, angle, colour, alpha);
}

void draw_self_image(const rt::Instance& i) {
  // The fields are read at the time of drawing, so changes made earlier in the same frame show at
  // once.
  draw_sprite_ext(i.world(), i.sprite_index, i.image_index, i.x, i.y, i.image_xscale, i.image_yscale,
                  i.image_angle, i.image_blend, i.image_alpha);
}

void draw_rectangle_alpha(rt::World& world, double x1, double y1, double x2, double y2, std::uint32_t colour,
                          double alpha) {
  backend(world).draw_rect(x1, y1, x2, y2, colour, alpha);
}

void draw_line(rt::World& world, double x1, double y1, double x2, double y2, std::uint32_t colour) {
  backend(world).draw_line(x1, y1, x2, y2, colour);
}

void draw_clear(rt::World& world, std::uint32_t colour) {
  backend(world).clear_screen(colour);
}

void draw_text(rt::World& world, double x, double y, const std::string& text, const std::string& font,
               std::uint32_t colour, int halign, int valign) {
  backend(world).draw_text(x, y, text, font, colour, halign, valign);
}

void draw_text_scaled(rt::World& world, double x, double y, const std::string& text, const std::string& font,
                      std::uint32_t colour, int halign, int valign, double scale, double alpha) {
  backend(world).draw_text_scaled(x, y, text, font, colour, halign, valign, scale, alpha);
}

void draw_sprite_part(rt::World& world, int sprite, double frame, double left, double top, double w, double h,
                      double x, double y) {
  if (sprite >= 0) backend(world).draw_sprite_part(sprite, frame, left, top, w, h, x, y);
}

void text_size(rt::World& world, const std::string& text, const std::string& font, double& w, double& h) {
  // Cleared first, so a backend that leaves the sizes untouched gives 0 by 0 and not the caller's
  // old values.
  w = h = 0;
  backend(world).text_size(text, font, w, h);
}

int sprite_named(rt::World& world, const std::string& name) {
  return backend(world).sprite_by_name(name);
}

}  // namespace frame
