#pragma once

namespace frame {

// Room numbers the whole game uses.
namespace room {
inline constexpr int map_choose = 1;
inline constexpr int vehicle_choose = 2;
inline constexpr int prize_claw = 5;
inline constexpr int balloons = 6;
inline constexpr int langSel = 7;
inline constexpr int terrain_room = 10;
inline constexpr int start_room = 11;
inline constexpr int menu = 12;
inline constexpr int parental = 13;
// The rooms without a number of their own. The transit room is 14, the room in which the
// services host does not start the music (it never shows a frame).
inline constexpr int free_res_room = 14;
inline constexpr int age_input = 15;
inline constexpr int scroll_test = 16;
}  // namespace room

}  // namespace frame
