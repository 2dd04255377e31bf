/*
 * Fills FrameState with the tables the screens share: progress, car records, monetization data and
 * the map files of each season. The order counts: cars_count is set first, because load_progress
 * sizes its defaults and checks by it and the car loop runs up to it. A car file that cannot be
 * read or parsed costs a log line and gives an empty record, so every car keeps its position in
 * the list.
 */
#include "frame/startup/set_prefs.h"

#include <string>

#include "frame/FrameLinks.h"
#include "frame/FrameState.h"
#include "frame/draw/Backend.h"
#include "frame/startup/car_record_text.h"
#include "frame/stores/stores.h"
#include "runtime/core/World.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/StoragePaths.h"

namespace frame {

namespace {

nlohmann::json read_car_record(rt::World& world, int index) {
  std::string rel = "cars/" + std::to_string(index) + ".json";
  auto path = world.state<rt::StoragePaths>().data_file(rel);
  // Logged as it stands when data_file gives no path, since the read that could replace it is then
  // skipped.
  std::string problem = "is outside the data folder";
  auto text = path ? rt::read_file_bounded(*path, rt::kMaxRecordBytes, rt::Links::follow, &problem) : std::nullopt;
  if (!text) {
    world.log().line("cars: " + rel + " " + problem + ", the car gets an empty record");
    return nlohmann::json::object();
  }
  auto record = parse_car_record(*text, &problem);
  if (!record) {
    world.log().line("cars: the first line of " + rel + " " + problem + ", the car gets an empty record");
    return nlohmann::json::object();
  }
  return *record;
}

nlohmann::json list_season_maps(rt::World& world, const std::string& season) {
  const auto& paths = world.state<rt::StoragePaths>();
  nlohmann::json names = nlohmann::json::array();
  for (int j = 0;; ++j) {
    std::string rel = "maps/" + season + "/" + season + "_" + std::to_string(j) + ".txt";
    auto path = paths.data_file(rel);
    // The numbering must have no gaps: with _0, _1 and _3 on disc the list ends after two names.
    if (!path || !rt::file_exists(*path)) break;
    names.push_back(rel);
  }
  return names;
}

}  // namespace

void set_prefs(rt::World& world) {
  auto& s = world.state<FrameState>();
  s.cars_count = kCarsCount;
  // The position here is also the season's index in maps_list, so winter's maps are at 1.
  s.seasons = {"summer", "winter", "autumn"};
  load_progress(world);
  // The audio runs the linear distance model, unclamped, with the listener facing (0, 0, 1)
  // and its up at (0, -1, 0): screen up, since y grows downward.
  backend(world).prepare_audio();
  s.vertex_format = VertexFormat{};
  s.vertex_format.built = true;
  s.player_car_id = rt::kNoInstance;
  s.cars_list = nlohmann::json::array();
  for (int i = 0; i < s.cars_count; ++i) s.cars_list.push_back(read_car_record(world, i));
  auto& links = world.state<FrameLinks>();
  s.cars_monetization =
      links.init_cars_monetization ? links.init_cars_monetization(world) : nlohmann::json::array();
  s.maps_list = nlohmann::json::array();
  for (const auto& season : s.seasons) s.maps_list.push_back(list_season_maps(world, season));
  s.drivers_arr = {75, 142, 121};
  s.drivers_hands_arr = {174, 100, 130};
  s.end_game = 0;
}

}  // namespace frame
