#include "race/parallax/paralax_controller.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "frame/FrameState.h"
#include "frame/draw/Backend.h"
#include "frame/draw/draw.h"
#include "frame/draw/image_cache.h"
#include "race/parallax/parallax_picture.h"
#include "race/parallax/parallax_sets.h"
#include "runtime/core/Launch.h"
#include "runtime/core/World.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/StoragePaths.h"

namespace race {

namespace {

constexpr double kFarSpeed = 0.9, kNearSpeed = 0.86, kMiddleSpeed = 0.79;
constexpr double kNearLift = 300;

int progress_int(rt::World& world, const char* key) {
  const auto& v = world.state<frame::FrameState>().progress_map.value(key, nlohmann::json());
  return v.is_number() ? static_cast<int>(v.get<double>()) : 0;
}

}  // namespace

void paralax_controller::on_create() {
  rt::World& w = world();
  auto& fs = w.state<frame::FrameState>();
  forget_freed_parallax_pictures(w);
  const int season = progress_int(w, "cur_season_ind");
  const int map = progress_int(w, "cur_map_ind");
  const std::string name =
      season >= 0 && season < static_cast<int>(fs.seasons.size()) ? fs.seasons[season] : std::string("summer");
  xstart = w.view().camera_x;
  ystart = w.view().camera_y;
  gw = fs.game_width;
  spr_main_bg = frame::loadSprite(w, "sprites/bg_" + name + ".png", "bg_" + name);
  if (name == "summer" && map == 0)
    build_summer_hills("sprites/parallax/summer/parallax_1/");
  else
    build_set_layers(name, season, map);
  list_mode = name == "summer" && map == 0 ? 0 : 1;
}

void paralax_controller::build_summer_hills(const std::string& folder) {
  rt::World& w = world();
  const double y = ystart + w.state<frame::FrameState>().game_height / 2;
  set_number = 1;
  const auto far = load_parallax_picture(w, "_parallax_background_1", folder + "background_1.png");
  const auto rise = random_picture(folder + "middle/down-up/", "down_up_file");
  const auto fall = random_picture(folder + "middle/up-down/", "up_down_file");
  layers.push_back({xstart, y, kFarSpeed, kFarSpeed, {far.sprite, far.sprite}, {far.rows_cut, far.rows_cut}});
  if (rise.sprite >= 0 && fall.sprite >= 0)
    layers.push_back({xstart, y, kMiddleSpeed, kFarSpeed, {rise.sprite, fall.sprite, rise.sprite},
                      {rise.rows_cut, fall.rows_cut, rise.rows_cut}});
}

// A picture of the folder chosen evenly; a name still loaded from an earlier race keeps its
// picture (the image cache answers by name).
ParallaxPicture paralax_controller::random_picture(const std::string& folder, const char* cache_name) {
  rt::World& w = world();
  const auto files = pictures_in(folder, "*.png");
  if (files.empty()) return {};
  const auto pick = static_cast<std::size_t>(w.random().integer(static_cast<long long>(files.size()) - 1));
  return load_parallax_picture(w, cache_name, folder + files[pick]);
}

void paralax_controller::build_set_layers(const std::string& season, int season_index, int map) {
  rt::World& w = world();
  const double mid = ystart + w.state<frame::FrameState>().game_height / 2;
  const int number = set_map_number(map, map > 3 ? w.random().integer(2) : 0);
  set_number = number + 1;
  const std::string folder = "sprites/parallax/" + season + "/parallax_" + std::to_string(set_number) + "/";
  const double far_y = mid + background_offset(season_index, number).value_or(0);
  for (auto layer : {set_layer(folder, "background_*.png", kFarSpeed, far_y),
                     set_layer(folder, "foreground_*.png", kNearSpeed, mid - kNearLift),
                     set_layer(folder, "middle_*.png", kMiddleSpeed, mid)})
    if (layer.sprites.size() > 1) layers.push_back(std::move(layer));
}

// A row of every picture matching pattern, in listing order, with the first again at the end.
// A folder without one gives an empty row, which is left out (and logged).
parallax_layer paralax_controller::set_layer(const std::string& folder, const char* pattern, double xspeed,
                                             double y) {
  parallax_layer layer{xstart, y, xspeed, 1, {}, {}};
  for (const auto& file : pictures_in(folder, pattern)) {
    const auto picture = load_parallax_picture(world(), "_parallax_" + file, folder + file);
    layer.sprites.push_back(picture.sprite);
    layer.rows_cut.push_back(picture.rows_cut);
  }
  if (layer.sprites.empty()) {
    world().log().line("parallax: no " + std::string(pattern) + " in " + folder);
  } else {
    layer.sprites.push_back(layer.sprites.front());
    layer.rows_cut.push_back(layer.rows_cut.front());
  }
  return layer;
}

std::vector<std::string> paralax_controller::pictures_in(const std::string& folder, const char* pattern) {
  const auto dir = world().state<rt::StoragePaths>().data_file(folder);
  return dir ? rt::list_files(*dir, pattern) : std::vector<std::string>{};
}

void paralax_controller::on_draw_begin() {
  rt::World& w = world();
  draw_sky();
  const rt::View& view = w.view();
  for (auto& layer : layers) layer.draw(w, view, view.camera_x - xstart, view.camera_y - ystart);
}

// The season picture centred on the view at the view's scale, and never smaller than the view
// (a tall or wide window would otherwise show its edges).
void paralax_controller::draw_sky() {
  rt::World& w = world();
  const rt::View& v = w.view();
  double sc = gw > 0 ? v.camera_w / gw : 1;
  if (auto info = frame::backend(w).image_info(spr_main_bg); info && info->width > 0 && info->height > 0)
    sc = std::max({sc, v.camera_w / info->width, v.camera_h / info->height});
  frame::draw_sprite_ext(w, spr_main_bg, 0, v.camera_x + v.camera_w / 2, v.camera_y + v.camera_h / 2, sc, sc, 0,
                         frame::c_white, 1);
}

// On the desktop the pictures go with the race, so a replay chooses and loads them anew;
// elsewhere they stay in the image cache until the next screen change frees it.
void paralax_controller::on_destroy() {
  rt::World& w = world();
  if (w.state<rt::Launch>().os != rt::kOsDesktop) return;
  std::vector<int> pictures{spr_main_bg};
  for (const auto& layer : layers) pictures.insert(pictures.end(), layer.sprites.begin(), layer.sprites.end());
  std::sort(pictures.begin(), pictures.end());
  pictures.erase(std::unique(pictures.begin(), pictures.end()), pictures.end());
  auto& platform = frame::backend(w);
  std::erase_if(pictures, [&](int sprite) {
    return sprite < 0 || sprite == frame::placeholder_sprite || !platform.image_exists(sprite);
  });
  for (int sprite : pictures) platform.free_image(sprite);
  // A freed number may go to a later image: neither the cache nor its freeing queue may keep
  // pointing at it, or they would answer with, or free, someone else's picture.
  auto& fs = w.state<frame::FrameState>();
  auto freed = [&](int sprite) { return std::binary_search(pictures.begin(), pictures.end(), sprite); };
  std::erase_if(fs.sprite_cache, [&](const auto& entry) { return freed(entry.second); });
  std::erase_if(fs.load_res, freed);
  forget_freed_parallax_pictures(w);
  layers.clear();
}

}  // namespace race
