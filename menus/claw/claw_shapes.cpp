/*
 * Small helpers for building the claw room's parts: one fills in a fixture's material, the other
 * fits a picture to a wanted size. The shape is left for the caller to set on the returned
 * definition.
 */
#include "menus/claw/claw_shapes.h"

#include "frame/draw/draw.h"
#include "frame/view/sprite_geometry.h"
#include "runtime/core/Instance.h"

namespace menus::claw {

rt::FixtureDef claw_material(int group, double density, double friction, double restitution, double damping) {
  rt::FixtureDef def;
  def.group = group;
  def.density = density;
  def.friction = friction;
  def.restitution = restitution;
  def.linear_damping = damping;
  def.angular_damping = damping;
  return def;
}

bool take_picture_sized(rt::Instance& inst, const std::string& sprite_name, double width, double height) {
  inst.sprite_index = frame::sprite_named(inst.world(), sprite_name);
  auto info = frame::image_info(inst.world(), inst.sprite_index);
  // The sprite is already set when this gives up; only the scale is left alone, which also avoids
  // dividing by zero.
  if (!info || info->width <= 0 || info->height <= 0) return false;
  // A picture 32 wide asked to cover 16 gets a scale of 0.5.
  inst.image_xscale = width / info->width;
  inst.image_yscale = height / info->height;
  return true;
}

}  // namespace menus::claw
