#pragma once
#include <string>
#include <string_view>

namespace rt {
class World;
}

namespace frame {

// Built-in image 4: stands in for a picture that fails to load; never freed.
inline constexpr int placeholder_sprite = 4;

// The image loaded under cache_name (a data path such as "UI/spr_dlg_base.png"), loaded on
// the first call and queued for freeing at the next screen change. A file that fails gives
// the placeholder for the rest of the run.
int loadSprite(rt::World& world, std::string_view path, std::string_view cache_name);
inline int load_sprite(rt::World& world, std::string_view cache_name, std::string_view path) {
  return loadSprite(world, path, cache_name);
}
// The image under cache_name while it is loaded; -1 otherwise.
int cached_sprite(rt::World& world, std::string_view cache_name);

// Frees every queued run-time image.
void FreeRes(rt::World& world);

}  // namespace frame
