#pragma once
#include <map>
#include <nlohmann/json.hpp>

#include "runtime/core/Instance.h"

namespace race {

// The race's globals, one copy per running game (world.state<RaceState>()). The spawn values
// are set by the level controller right before it creates each car and read only by that
// car's create handler.
struct RaceState {
  // --- the running race ---
  bool pause = false;
  int ps = -1;               // the race room's particle system
  int pt_confetti = -1;      // particle types of the race room
  int pt_dust_clouds = -1;
  int sp_car_smoke = -1;
  int load_buffer = -1;      // the map's vertex blob while a map is spawned
  // The landscape pictures loaded with their clear top rows left out: sprite -> rows cut
  // (parallax/parallax_picture.h). Kept past the race for pictures the image cache keeps.
  std::map<int, int> parallax_rows_cut;

  // --- spawn values for the next car ---
  int car_index = 0;
  nlohmann::json car_data_struct = nlohmann::json::object();
  int driver_ind = 0;        // 0 the player, 1 and 2 the opponents
  double enemy_torque = 0;
};

}  // namespace race
