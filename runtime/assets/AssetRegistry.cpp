/*
 * Fills the renderer's sprite table from the manifest, mostly with entries that carry only a file
 * and settings and are still pending. decode_ahead may be called earlier to start reading chosen
 * pictures on other threads; the futures wait in the world's state under the sprite's name.
 * load_asset_registry hands them to the matching sprites and drops the rest, so decoding ahead has
 * to come before it.
 */
#include "runtime/assets/AssetRegistry.h"

#include <algorithm>
#include <future>
#include <map>

#include "runtime/assets/AssetManifest.h"
#include "runtime/core/World.h"
#include "runtime/gfx/Renderer.h"
#include "runtime/storage/StoragePaths.h"

namespace rt {

namespace {

// Pictures decoding ahead of the window, by sprite name, until the registry takes them.
struct DecodingAhead {
  // These futures come from std::async, so letting go of the last owner of one waits for its
  // thread to finish.
  std::map<std::string, std::shared_ptr<std::future<std::optional<CutPicture>>>> images;
};

Sprite pending_sprite(const SpriteEntry& a, const StoragePaths& paths) {
  Sprite s;
  s.name = a.name;
  s.frames = a.frames;
  s.precise = a.precise;
  s.pending_file = paths.data_file(a.file).value_or("");
  // The text keeps the field from being empty and names the reason where the path would stand.
  if (s.pending_file.empty()) s.pending_file = "<outside the data folder>";
  // The origin is taken only when both coordinates are given; a single one is ignored.
  if (a.xorig && a.yorig) {
    s.xorig = *a.xorig;
    s.yorig = *a.yorig;
    s.pending_origin_given = true;
  }
  if (a.bbox) {
    s.bbox = {(*a.bbox)[0], (*a.bbox)[1], (*a.bbox)[2], (*a.bbox)[3]};
    s.pending_bbox_given = true;
  }
  return s;
}

void take_decoded_ahead(World& world, Sprite& s) {
  auto& ahead = world.state<DecodingAhead>().images;
  auto it = ahead.find(s.name);
  if (it == ahead.end()) return;
  // The future is moved out and its entry erased, so a second sprite of the same name finds
  // nothing here.
  s.pending_image = std::move(it->second);
  ahead.erase(it);
}

// A light grey square with a darker border: visible, and plainly not part of the art.
Image placeholder_image() {
  constexpr int n = 64;
  // The square gets a border 4 pixels wide and both diagonals. Pixel (10, 12) is dark because its
  // coordinates differ by 2, while (10, 13), differing by 3, stays light.
  Image img(n, n, 0xD8D8D8FF);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      if (x < 4 || y < 4 || x >= n - 4 || y >= n - 4 || std::abs(x - y) < 3 || std::abs(x + y - n) < 3) {
        std::uint8_t* p = img.at(x, y);
        p[0] = p[1] = p[2] = 0x70;
      }
  return img;
}

}  // namespace

void load_asset_registry(World& world) {
  Renderer* r = Renderer::of(world);
  if (!r) return;
  const AssetManifest& m = asset_manifest(world);
  const auto& paths = world.state<StoragePaths>();
  for (const auto& a : m.sprites) {
    // Numbered sprites go in first, and the skeletons' numbers are reserved next. Only then do the
    // unnumbered sprites receive ids, so they cannot occupy a number the manifest assigns.
    if (!a.number) continue;
    Sprite s = pending_sprite(a, paths);
    take_decoded_ahead(world, s);
    r->sprites().add(std::move(s), *a.number);
  }
  // A listed sprite that already holds this number serves as the placeholder instead of the drawn
  // square.
  if (!r->sprites().exists(kPlaceholderSprite)) {
    Sprite s = make_sprite(r->context(), placeholder_image(), 1);
    s.name = "placeholder";
    r->sprites().add(std::move(s), kPlaceholderSprite);
  }
  r->sprites().set_fallback(kPlaceholderSprite);
  // Skeletal sprites share the numbers; the skeleton module fills these ids.
  for (const auto& a : m.skeletons)
    if (a.number) r->sprites().reserve(*a.number);
  for (const auto& a : m.sprites) {
    if (a.number) continue;
    Sprite s = pending_sprite(a, paths);
    take_decoded_ahead(world, s);
    r->sprites().add(std::move(s));
  }
  // Pictures nobody took (a name the list does not have) finish and go.
  world.state<DecodingAhead>().images.clear();
  for (const auto& s : m.shaders) r->add_shader_files(s.name, s.vertex, s.fragment);
}

void decode_ahead(World& world, const std::vector<std::string>& sprite_names) {
  const AssetManifest& m = asset_manifest(world);
  const auto& paths = world.state<StoragePaths>();
  auto& ahead = world.state<DecodingAhead>().images;
  for (const auto& a : m.sprites) {
    if (std::find(sprite_names.begin(), sprite_names.end(), a.name) == sprite_names.end()) continue;
    auto file = paths.data_file(a.file);
    // A refused path is skipped, and a picture already being decoded is not started twice.
    if (!file || ahead.count(a.name)) continue;
    // The path and frame count are copied into the task, so the thread touches neither the world
    // nor the manifest.
    ahead[a.name] = std::make_shared<std::future<std::optional<CutPicture>>>(
        std::async(std::launch::async, [f = *file, frames = a.frames] { return read_cut_picture(f, frames); }));
  }
}

int sprite_named(World& world, const std::string& name) {
  Renderer* r = Renderer::of(world);
  // Without a renderer the answer is -1, and shader_named does the same.
  return r ? r->sprites().find(name) : -1;
}

int shader_named(World& world, const std::string& name) {
  Renderer* r = Renderer::of(world);
  return r ? r->find_shader(name) : -1;
}

}  // namespace rt
