/*
 * Records a drag as a list of points and logs it as path code. A press starts the list, each step
 * adds the object's position once it is far enough from the last point, and letting go logs the
 * path twice, relative to its start and unshifted, before the object destroys itself. Meanwhile
 * the points are drawn as thick lines with round dots.
 */
#include "race/hint/helper_path_builder.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "frame/draw/draw.h"
#include "frame/logging.h"
#include "frame/touch/mtPool.h"
#include "runtime/core/World.h"

namespace race {

namespace {

constexpr std::uint32_t kRed = frame::c_red;
constexpr double kDotRadius = 5;
constexpr double kLineWidth = 10;

void fill_disc(rt::World& w, double cx, double cy, double r) {
  for (double dy = -r; dy <= r; dy += 1) {
    // Half the width of the disc at this row: with r = 5 and dy = 3 it is 4. The max keeps
    // rounding from passing a negative number to sqrt.
    const double half = std::sqrt(std::max(0.0, r * r - dy * dy));
    frame::draw_rectangle_alpha(w, cx - half, cy + dy, cx + half, cy + dy + 1, kRed, 1);
  }
}

// A wide line as parallel one-pixel lines across its width.
void wide_line(rt::World& w, const rt::PathPoint& a, const rt::PathPoint& b) {
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  // Two equal points have no direction, and the normal below would divide by zero.
  if (len <= 0) return;
  const double nx = -(b.y - a.y) / len, ny = (b.x - a.x) / len;
  // The offsets run from -5 to 5 inclusive, which makes 11 lines.
  for (double o = -kLineWidth / 2; o <= kLineWidth / 2; o += 1)
    frame::draw_line(w, a.x + nx * o, a.y + ny * o, b.x + nx * o, b.y + ny * o, kRed);
}

}  // namespace

void helper_path_builder::on_create() {
  mtObj::on_create();
  mt_global = 1;
}

void helper_path_builder::on_step() {
  // The object follows entry 0 of the pool, and the spacing test below measures from there;
  // without a pool it stays where it is.
  if (const auto* pool = world().first<frame::mtPool>()) {
    x = pool->room_x[0];
    y = pool->room_y[0];
  }
  if (!recording_ || points_.empty()) return;
  const rt::PathPoint& last = points_.back();
  // At most one point is added per step, so a fast drag leaves gaps wider than kSpacing.
  if (std::hypot(x - last.x, y - last.y) > kSpacing) points_.push_back({x, y, kPointSpeed});
}

void helper_path_builder::touch_down_any() {
  if (recording_) return;
  recording_ = true;
  // Kept as the origin of the relative listing, whose first point therefore reads 0, 0.
  first_ = {mt_mouse_x, mt_mouse_y, kPointSpeed};
  points_ = {first_};
}

std::string helper_path_builder::path_code(double dx, double dy) const {
  std::ostringstream out;
  out << "rt::Path path;\n";
  for (const rt::PathPoint& p : points_)
    out << "path.add_point(" << p.x - dx << ", " << p.y - dy << ", " << kPointSpeed << ");\n";
  out << "path.set_closed(false);\n";
  return out.str();
}

void helper_path_builder::touch_up_any() {
  // A release that no press came before leaves the tool in place.
  if (!recording_ || points_.empty()) return;
  frame::dlog(world(), {nlohmann::json("Local:"), nlohmann::json(path_code(first_.x, first_.y)), nlohmann::json("Global:"),
                        nlohmann::json(path_code(0, 0))});
  destroy();
}

void helper_path_builder::on_draw_end() {
  if (sprite_index >= 0) frame::draw_self_image(*this);
  for (std::size_t i = 1; i < points_.size(); ++i) wide_line(world(), points_[i - 1], points_[i]);
  for (const rt::PathPoint& p : points_) fill_disc(world(), p.x, p.y, kDotRadius);
}

}  // namespace race
