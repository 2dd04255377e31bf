/*
 * Throws a random number of splats on the screen, each with its own place and animation variant. A
 * splat is created first, which picks its place, and is then told what to play; the end of that
 * animation removes it.
 */
#include "race/splats/blobs_on_screen.h"

#include "frame/draw/draw.h"
#include "race/props/PropTally.h"
#include "runtime/core/World.h"
#include "runtime/skeleton/Skeleton.h"

namespace race {

void blobs_on_screen::on_create() {
  rt::World& w = world();
  sprite_index = frame::sprite_named(w, "spr_blobs_on_screen");
  image_speed = 1;
  const rt::View& v = w.view();
  // This replaces the 0, 0 that splash_screen passes to create.
  x = static_cast<double>(w.random().irange(0, static_cast<long long>(v.gui_w)));
  y = static_cast<double>(w.random().irange(0, static_cast<long long>(v.gui_h)));
}

// The default drawing is the one that poses a skeleton; in the GUI pass it lands on the screen.
void blobs_on_screen::on_gui_draw() { world().draw_default(*this); }

void blobs_on_screen::on_animation_end() { destroy(); }

bool blobs_on_screen::play(const std::string& animation) {
  if (rt::skeleton_set_animation(*this, animation)) return true;
  world().log().line("splat: no animation " + animation);
  // A splat that cannot play is removed here instead of waiting for an animation end.
  destroy();
  return false;
}

void splash_screen(rt::World& world, const std::string& prefix, int last_variant, int count_min, int count_max) {
  const long long count = world.random().irange(count_min, count_max);
  // The tally takes the number drawn, so a splat whose animation is missing still counts.
  world.state<PropTally>().splats += static_cast<int>(count);
  for (long long i = 0; i < count; ++i) {
    auto& blob = world.create<blobs_on_screen>(0, 0, blobs_on_screen::kDepth);
    // The variant is drawn anew for each splat: "dirt_" with a last variant of 2 plays dirt_0,
    // dirt_1 or dirt_2.
    blob.play(prefix + std::to_string(world.random().irange(0, last_variant)));
  }
}

}  // namespace race
