#include "race/props/sp_water_bottle.h"

#include <array>

#include "frame/draw/draw.h"
#include "frame/sound/sound.h"
#include "frame/view/sprite_geometry.h"
#include "race/splats/blobs_on_screen.h"
#include "race/props/PropTally.h"
#include "runtime/core/World.h"
#include "runtime/physics/Physics.h"

namespace race {

namespace {

using Point = std::array<double, 2>;
// The bottle's outline in its own frame (y down), as four convex pieces.
const std::vector<std::vector<Point>> kPieces = {
    {{-11, -66}, {9, -66}, {6, -48}},
    {{6, -48}, {36, -22}, {36, 64}},
    {{-11, -66}, {6, -48}, {36, 64}, {-9, -48}},
    {{-9, -48}, {36, 64}, {-38, 64}, {-38, -22}},
};

}  // namespace

void sp_water_bottle::on_create() {
  inited = 0;
  sprite_index = frame::sprite_named(world(), "spr_water_bottle");
  image_speed = 0;
  bind_bottle();
  timers[0] = 1;
}

// The bottle has no collision group and nothing it stands on answers it, so as a free body it
// would drop through the road. It is held where the map puts it, and as a sensor it neither
// stops nor throws the car that bursts it.
void sp_water_bottle::bind_bottle() {
  const frame::ImageInfo info = frame::image_info(world(), sprite_index).value_or(frame::ImageInfo{});
  const double sx = info.width / 2.0 - info.xorig, sy = info.height / 2.0 - info.yorig;
  for (const auto& piece : kPieces) {
    rt::FixtureDef def;
    def.set_polygon();
    for (const Point& p : piece) def.add_point(p[0], p[1]);
    def.density = 5;
    def.friction = 0.2;
    def.restitution = 0.4;
    def.linear_damping = 0.4;
    def.angular_damping = 0.4;
    def.sensor = true;
    rt::bind_fixture(*this, def, -sx, -sy);
  }
  if (rt::Body* body = rt::body_of(*this)) body->set_kinematic(true);
}

void sp_water_bottle::on_timer(int timer) {
  if (timer != 0) return;
  turn_as_recorded();
  color = static_cast<int>(world().random().irange(0, 3));
  if (data.is_object()) data["water_color"] = kLiquids[color].name;
}

void sp_water_bottle::draw_prop() {
  rt::World& w = world();
  frame::draw_sprite_ext(w, sprite_index, 1, x, y, 1, 1, image_angle, kLiquids[color].rgb, 1);
  frame::draw_sprite_ext(w, sprite_index, 0, x, y, image_xscale, image_yscale, image_angle, image_blend, image_alpha);
}

void sp_water_bottle::collide() {
  if (!take()) return;
  rt::World& w = world();
  splash_screen(w, std::string(kLiquids[color].name) + "_", 3);
  for (int sound : kBurstSounds) frame::snd(w, sound);
  ++w.state<PropTally>().bottles;
}

}  // namespace race
