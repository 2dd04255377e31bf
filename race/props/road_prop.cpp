#include "race/props/road_prop.h"

#include <algorithm>
#include <cmath>

#include "frame/draw/draw.h"
#include "frame/view/sprite_geometry.h"
#include "runtime/core/World.h"
#include "runtime/physics/Physics.h"

namespace race {

void road_prop::on_draw() {
  if (near_view()) draw_prop();
}

void road_prop::draw_prop() { frame::draw_self_image(*this); }

double road_prop::reach() {
  if (reach_.sprite == sprite_index && reach_.xscale == image_xscale && reach_.yscale == image_yscale)
    return reach_.distance;
  const auto info = frame::image_info(world(), sprite_index);
  if (!info) return -1;
  // No point of the picture lies farther from its origin than its diagonal, however turned.
  const double distance = std::hypot(info->width, info->height) * std::max(std::abs(image_xscale), std::abs(image_yscale));
  reach_ = {sprite_index, image_xscale, image_yscale, distance};
  return distance;
}

bool road_prop::near_view() {
  const double reach = this->reach();
  if (reach < 0) return true;
  const rt::View& v = world().view();
  return x + reach >= v.camera_x && x - reach <= v.camera_x + v.camera_w && y + reach >= v.camera_y &&
         y - reach <= v.camera_y + v.camera_h;
}

bool road_prop::take() {
  if (taken_) return false;
  taken_ = true;
  destroy();
  return true;
}

void road_prop::bind_picture_sensor(bool round) {
  const frame::ImageInfo info = frame::image_info(world(), sprite_index).value_or(frame::ImageInfo{});
  const double w = std::max(info.width, 8), h = std::max(info.height, 8);
  // Centred on the picture, wherever its origin stands.
  const double cx = w / 2 - info.xorig, cy = h / 2 - info.yorig;
  rt::FixtureDef def;
  if (round)
    def.set_circle(std::max(w, h) / 2, cx, cy);
  else
    def.set_box(w / 2, h / 2, cx, cy);
  def.density = 0;
  def.sensor = true;
  // A track holds a couple of hundred coins and the solver walks all its bodies at every step:
  // a round one, which nothing turns, needs no body of its own.
  if (round)
    rt::bind_still_sensor(*this, def);
  else
    rt::bind_fixture(*this, def);
}

void road_prop::turn_as_recorded() {
  if (!data.is_object() || !data.contains("angle") || !data["angle"].is_number()) return;
  if (rt::Body* body = rt::body_of(*this)) body->set_rotation(-data["angle"].get<double>());
}

}  // namespace race
