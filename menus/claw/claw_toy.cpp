/*
 * Gives a toy its random look and its round body, draws it cut to the machine's glass, and fades
 * it out once it is won. The controller arms timer 0 on a win; the timer takes the first step of
 * the fade and on_step carries it on.
 */
#include "menus/claw/claw_toy.h"

#include <algorithm>

#include "frame/draw/Backend.h"
#include "frame/draw/draw.h"
#include "menus/claw/claw_collision.h"
#include "menus/claw/claw_shapes.h"
#include "runtime/core/World.h"
#include "runtime/physics/Physics.h"

namespace menus::claw {

namespace {
constexpr int kToyFrames = 8;
constexpr double kFadeStep = 0.02;
}  // namespace

void claw_toy::on_create() {
  rt::World& w = world();
  sprite_index = frame::sprite_named(w, "spr_claw_toy");
  image_speed = 0;
  image_index = static_cast<double>(w.random().irange(0, kToyFrames - 1));
  rt::FixtureDef def = claw_material(kGroupToys, 0.3, 0.2, 0.1, 0.1);
  def.set_circle(30);
  rt::bind_fixture(*this, def);
  if (rt::Body* body = rt::body_of(*this)) body->set_rotation(static_cast<double>(w.random().irange(0, 360)));
  uni_rect = {frame::backend(w).shader_named("shd_rectCutOut"), "v_rect"};
}

// Nothing else lowers the alpha from 1, so this one step to 0.98 is what sets off the fade in
// on_step.
void claw_toy::on_timer(int timer) {
  if (timer == 0) image_alpha = std::max(0.0, image_alpha - kFadeStep);
}

void claw_toy::on_step() {
  // At 0.02 a step, a toy at 0.98 needs 49 more steps to vanish.
  if (image_alpha < 1) image_alpha = std::max(0.0, image_alpha - kFadeStep);
}

void claw_toy::on_draw() {
  if (!uni_rect.valid()) {
    frame::draw_self_image(*this);
    return;
  }
  frame::Backend& b = frame::backend(world());
  b.set_shader(uni_rect.shader);
  b.set_uniform(uni_rect.shader, uni_rect.name, kToyRect);
  frame::draw_self_image(*this);
  // Taking the shader off again keeps the cut-out from reaching whatever is drawn next.
  b.set_shader(-1);
}

bool claw_toy::handles_contact_with(const rt::Instance& other) const { return claw_contact_declared(*this, other); }

}  // namespace menus::claw
