#pragma once
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace rt {
class Random;
class Log;
}  // namespace rt

namespace race {

// Moves the progress on after the current map was finished: the unlock frontier
// ("maps_progress") when the frontier map itself was played, and the current map
// ("cur_season_ind", "cur_map_ind"). maps_per_season counts each season's maps. True when the
// last map of the last season was finished: then the current map stays where it is.
bool advance_progress(nlohmann::json& progress, const std::vector<int>& maps_per_season);

// The car the player races: the stored index, at most the last car; a car whose record did not
// load gives way to car 0 (or the first car that loaded), with one log line.
int player_car_index(const nlohmann::json& cars_list, const nlohmann::json& stored, rt::Log& log);

// The two opponents: cars other than the player's whose records loaded, shuffled, the first two
// (fewer when fewer exist).
std::vector<int> choose_opponents(const nlohmann::json& cars_list, int player, rt::Random& random);

}  // namespace race
