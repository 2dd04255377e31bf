#pragma once
#include <cstdint>
#include <string>

namespace rt {
class World;
class Instance;
}  // namespace rt

namespace frame {

inline constexpr std::uint32_t c_white = 0xFFFFFF;
inline constexpr std::uint32_t c_black = 0x000000;
inline constexpr std::uint32_t c_red = 0xFF0000;
inline constexpr std::uint32_t c_green = 0x008000;

// Drawing in the pass that is running. Without a renderer they draw nothing.
void draw_sprite_ext(rt::World& world, int sprite, double frame, double x, double y, double xscale,
                     double yscale, double angle, std::uint32_t colour, double alpha);
// An instance's own image at its place, scale, angle, tint and alpha.
void draw_self_image(const rt::Instance& inst);
void draw_rectangle_alpha(rt::World& world, double x1, double y1, double x2, double y2, std::uint32_t colour,
                          double alpha);
void draw_line(rt::World& world, double x1, double y1, double x2, double y2, std::uint32_t colour);
void draw_clear(rt::World& world, std::uint32_t colour);
void draw_text(rt::World& world, double x, double y, const std::string& text, const std::string& font,
               std::uint32_t colour, int halign = 0, int valign = 0);
// Text at one scale for both axes and an opacity.
void draw_text_scaled(rt::World& world, double x, double y, const std::string& text, const std::string& font,
                      std::uint32_t colour, int halign, int valign, double scale, double alpha = 1);
// The part (left, top, w, h) of a frame, its top-left corner at (x, y).
void draw_sprite_part(rt::World& world, int sprite, double frame, double left, double top, double w, double h,
                      double x, double y);
void text_size(rt::World& world, const std::string& text, const std::string& font, double& w, double& h);

// A named built-in image; -1 when the registry has none.
int sprite_named(rt::World& world, const std::string& name);

}  // namespace frame
