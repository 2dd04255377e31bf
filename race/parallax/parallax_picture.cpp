/*
 * Loads landscape pictures without their clear top rows and remembers, by sprite number, how many
 * were cut. A name already in the image cache is answered from there with its remembered cut. Cuts
 * of freed images have to be forgotten, since a later image may get the same number.
 */
#include "race/parallax/parallax_picture.h"

#include "frame/FrameState.h"
#include "frame/draw/Backend.h"
#include "frame/draw/image_cache.h"
#include "race/RaceState.h"
#include "runtime/core/World.h"

namespace race {

ParallaxPicture load_parallax_picture(rt::World& world, const std::string& cache_name, const std::string& path) {
  auto& cuts = world.state<RaceState>().parallax_rows_cut;
  if (const int cached = frame::cached_sprite(world, cache_name); cached >= 0) {
    const auto it = cuts.find(cached);
    return {cached, it == cuts.end() ? 0 : it->second};
  }
  frame::Backend& platform = frame::backend(world);
  int cut = 0;
  const int sprite = platform.load_image_top_cut(path, cut);
  const auto info = sprite >= 0 ? platform.image_info(sprite) : std::nullopt;
  if (!info) return {frame::load_sprite(world, cache_name, path), 0};
  // The loaded height includes one clear row added at the bottom, hence cut - 1: 300 rows with 100
  // cut load as 201, giving 300 again and an origin at 150 - 100 = 50.
  const int whole_height = info->height + (cut > 0 ? cut - 1 : 0);
  platform.set_image_origin(sprite, info->width / 2.0, whole_height / 2.0 - cut);
  auto& fs = world.state<frame::FrameState>();
  fs.sprite_cache[cache_name] = sprite;
  fs.load_res.push_back(sprite);
  if (cut > 0) cuts[sprite] = cut;
  return {sprite, cut};
}

void forget_freed_parallax_pictures(rt::World& world) {
  frame::Backend& platform = frame::backend(world);
  std::erase_if(world.state<RaceState>().parallax_rows_cut,
                [&](const auto& entry) { return !platform.image_exists(entry.first); });
}

}  // namespace race
