#pragma once
#include <array>
#include <deque>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/Instance.h"

namespace frame {

// The one vertex layout of the terrain meshes: x, y as 32-bit floats, colour as four bytes,
// u, v as 32-bit floats; 20 bytes a vertex.
struct VertexFormat {
  int position_offset = 0, colour_offset = 8, uv_offset = 12, stride = 20;
  bool built = false;
};

// The application frame's globals, one copy per running game (world.state<FrameState>()).
struct FrameState {
  // --- start-up ---
  int remote_init = 0;
  std::optional<int> room_next_;  // target of the last room_goto_ext; none until the first
  std::optional<int> room_pre;    // the room left last (the ad controller keeps it)
  std::string project_directory;

  // --- stores ---
  nlohmann::json setting = nlohmann::json::object();
  nlohmann::json updMap = nlohmann::json::object();
  nlohmann::json progress_map = nlohmann::json::object();
  int music = 1;
  int sound = 1;
  std::string current_mod = "XX";
  int run_count = 0;

  // --- the visible area (design units) ---
  double game_width = 1024, game_height = 575;
  double view_x = 0, view_y = 0;
  double view_x_2 = 1024, view_y_2 = 575;

  // --- main controller ---
  double fps_coef = 0.5;

  // --- game data ---
  int cars_count = 0;
  std::vector<std::string> seasons;
  VertexFormat vertex_format;
  rt::InstanceId player_car_id = rt::kNoInstance;
  nlohmann::json cars_list = nlohmann::json::array();
  nlohmann::json cars_monetization = nlohmann::json::array();
  nlohmann::json maps_list = nlohmann::json::array();
  std::array<int, 3> drivers_arr{};
  std::array<int, 3> drivers_hands_arr{};
  int end_game = 0;

  // --- run-time image cache ---
  bool load_res_made = false;
  std::deque<int> load_res;
  std::map<std::string, int, std::less<>> sprite_cache;

  // --- sounds ---
  std::vector<long long> sound_session;
};

}  // namespace frame
