#include "frame/draw/image_cache.h"

#include "frame/FrameState.h"
#include "frame/draw/Backend.h"
#include "runtime/core/Launch.h"
#include "runtime/core/World.h"
#include "runtime/storage/StoragePaths.h"

namespace frame {

namespace {

bool image_alive(rt::World& world, int sprite) {
  if (sprite == placeholder_sprite) return true;
  return sprite >= 0 && backend(world).image_exists(sprite);
}

int load_file(rt::World& world, std::string_view path) {
  // Paths can come from map files: they are read inside the data root only.
  if (!world.state<rt::StoragePaths>().data_file(path)) return -1;
  return backend(world).load_image(std::string(path));
}

}  // namespace

int cached_sprite(rt::World& world, std::string_view cache_name) {
  auto& cache = world.state<FrameState>().sprite_cache;
  auto it = cache.find(cache_name);
  return it != cache.end() && image_alive(world, it->second) ? it->second : -1;
}

int loadSprite(rt::World& world, std::string_view path, std::string_view cache_name) {
  if (int cached = cached_sprite(world, cache_name); cached >= 0) return cached;
  auto& s = world.state<FrameState>();
  Backend& platform = backend(world);
  int sprite = load_file(world, path);
  if (sprite < 0) {
    std::string message = "sprite load error: " + std::string(path);
    world.log().line(message);
    if (world.state<rt::Launch>().os == rt::kOsDesktop) platform.message_box(message);
    s.sprite_cache[std::string(cache_name)] = placeholder_sprite;
    return placeholder_sprite;
  }
  if (auto info = platform.image_info(sprite)) platform.set_image_origin(sprite, info->width / 2.0, info->height / 2.0);
  s.sprite_cache[std::string(cache_name)] = sprite;
  s.load_res.push_back(sprite);
  return sprite;
}

void FreeRes(rt::World& world) {
  auto& s = world.state<FrameState>();
  while (!s.load_res.empty()) {
    int sprite = s.load_res.front();
    s.load_res.pop_front();
    if (sprite == placeholder_sprite || !image_alive(world, sprite)) continue;
    backend(world).free_image(sprite);
  }
  // A freed image's number may be given to a new image later: entries of freed images go,
  // so a name never answers with someone else's picture.
  std::erase_if(s.sprite_cache, [&](const auto& entry) { return !image_alive(world, entry.second); });
  // The built-in pictures of the screen left go too; each is read again when a screen next
  // shows it, so the game holds the pictures of one screen at a time, not of every screen seen.
  backend(world).release_built_in_images();
}

}  // namespace frame
