#include "race/props/road_prop.h"

#include <algorithm>

#include "frame/draw/draw.h"
#include "frame/view/sprite_geometry.h"
#include "runtime/physics/Physics.h"

namespace race {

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
  rt::bind_fixture(*this, def);
}

void road_prop::turn_as_recorded() {
  if (!data.is_object() || !data.contains("angle") || !data["angle"].is_number()) return;
  if (rt::Body* body = rt::body_of(*this)) body->set_rotation(-data["angle"].get<double>());
}

}  // namespace race
