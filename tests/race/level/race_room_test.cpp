// The race room on the built tracks, with a stand-in for the car family: what the level, the
// countdown, the finish line and the pause do to a race as the player meets them.
#include <gtest/gtest.h>

#include "race/RaceHarness.h"
#include "runtime/particles/Particles.h"
#include "frame/dialogs/dialog_actions.h"
#include "frame/stores/stores.h"
#include "race/map/MapFile.h"
#include "race/map/MapWalk.h"
#include "race/hud/btn_horn.h"
#include "race/hud/btn_jump.h"
#include "race/hud/countdown.h"
#include "race/hud/pedal.h"
#include "race/hud/road_progress_bar.h"
#include "race/level/sp_finish.h"
#include "race/level/terrain_controller.h"
#include "race/terrain/invisible_wall.h"
#include "race/terrain/terrain_obj.h"
#include "runtime/core/Keys.h"

namespace race::test {
namespace {

using nlohmann::json;

// Every test gets its own harness and world, so nothing carries over from one race to the next.
class RaceRoom : public ::testing::Test {
 protected:
  RaceRoom() { link_stand_in_cars(g.world()); }
  // Leaves the race just begun: the cars arrive in the second frame, so after three steps
  // g.player() can be used, the cars are still locked and the countdown shows 2.
  void start(int season = 0, int map = 0, int car = 0) {
    g.enter_race(season, map, car);
    g.h().step(3);
  }
  std::vector<StandInCar*> cars() { return g.world().all<StandInCar>(); }
  // Counts the frames until the move to the balloons is asked for, not until that room is open. A
  // result equal to limit can mean that the request never came.
  int frames_until_room_change(int limit) {
    int n = 0;
    while (n < limit && g.frame_state().room_next_ != frame::room::balloons) {
      g.h().step();
      ++n;
    }
    return n;
  }
  // Puts the player's body over the line, then runs the one frame in which the crossing is
  // noticed. A failed ASSERT here leaves only this helper, and the calling test goes on.
  void reach_finish() {
    auto* line = g.world().first<sp_finish>();
    ASSERT_TRUE(line);
    // A pixel past the line: the body keeps its place in metres, so exactly on it may read a
    // hair short.
    rt::body_of(*g.player())->set_position(line->x + 1, line->y - 100);
    g.h().step();
    ASSERT_EQ(line->active, 0);
  }
  RaceHarness g;
};

TEST_F(RaceRoom, TheStoredMapStandsWithItsWallAtTheStartOfTheRoad) {
  // One frame only, unlike start(): the terrain stands by then, but the list of cars must still be
  // empty.
  g.enter_race(0, 3);
  g.h().step();
  auto* controller = g.world().first<terrain_controller>();
  ASSERT_TRUE(controller);
  auto read = MapFile::read(rt::build_data_root() / "maps/summer/summer_3.txt");
  ASSERT_TRUE(read) << read.error;
  const json& first_ground = read.map->root()["grounds"][0];
  // The road is the first ground, so a car rolling back meets the wall on the road's end.
  ASSERT_TRUE(first_ground.contains("_roads"));
  // Worked out from a second reading of the same file, so the room's clamp and wall are held
  // against the map and not against each other.
  const auto wall = left_wall_position(read.map->root());
  EXPECT_EQ(controller->cam_clamp_x, wall->x);
  // The wall's x is the ground's own x plus the x of the first road point: a ground at 40 whose
  // road begins at -300 puts the wall at -260.
  EXPECT_EQ(wall->x, first_ground["local_pos"]["_x"].get<double>() + first_ground["_roads"][0]["points"][0][0].get<double>());
  auto* wall_instance = g.world().first<invisible_wall>();
  ASSERT_TRUE(wall_instance);
  EXPECT_EQ(wall_instance->y, wall->y);
  EXPECT_EQ(g.world().count<terrain_obj>(), static_cast<int>(read.map->root()["grounds"].size()));
  EXPECT_TRUE(g.world().exists<sp_finish>());
  EXPECT_TRUE(g.world().exists<pedal>());
  EXPECT_TRUE(cars().empty());
  EXPECT_TRUE(g.world().log().contains("====Season: 0(summer), map: 3"));
  EXPECT_TRUE(g.world().log().contains("================maps/summer/summer_3.txt"));
}

TEST_F(RaceRoom, TwoFramesLaterThePlayerAndTwoOpponentsStandLockedAtTheStart) {
  // Car 20 is asked for, yet the player's car below must carry index 13, so the number passed in
  // does not reach the car unchanged.
  g.enter_race(0, 0, 20);
  g.h().step();
  EXPECT_TRUE(cars().empty());
  g.h().step();
  auto all = cars();
  ASSERT_EQ(all.size(), 3u);
  StandInCar* player = g.player();
  // The player comes first in the list, which lets the loop use positions 1 and 2 as the
  // opponents' driver_ind.
  ASSERT_EQ(player, all[0]);
  EXPECT_EQ(player->car_index, 13);
  EXPECT_EQ(player->cam_clamp_x, g.world().first<terrain_controller>()->cam_clamp_x);
  for (int i : {1, 2}) {
    StandInCar* enemy = all[i];
    EXPECT_EQ(enemy->driver_ind, i);
    EXPECT_EQ(enemy->x, i == 1 ? 150 : 300);
    EXPECT_NE(enemy->car_index, 13);
    EXPECT_EQ(enemy->AI, 1);
    // Opponents are measured against the player's car: a player with torque 100 and forward speed
    // 100 meets opponents with 85 and 40.
    EXPECT_DOUBLE_EQ(enemy->motor_torque, player->motor_torque * 0.85);
    EXPECT_DOUBLE_EQ(enemy->motor_speed_forward, 0.4 * player->motor_speed_forward);
    EXPECT_NEAR(rt::body_of(*enemy)->mass(), rt::body_of(*player)->mass(), 1e-9);
  }
  // Together with the check against 13 in the loop, this means three different cars at the start.
  EXPECT_NE(all[1]->car_index, all[2]->car_index);
  for (StandInCar* c : all) EXPECT_EQ(c->move_lock, 1);
  // The race's own fields must read 0 once all three cars stand, although the cars themselves
  // carry other values.
  EXPECT_EQ(g.race().car_index, 0);
  EXPECT_EQ(g.race().driver_ind, 0);
  EXPECT_EQ(g.race().enemy_torque, 0);
  EXPECT_NEAR(g.world().view().camera_w, 1024 * 1.3, 1e-9);
  EXPECT_TRUE(g.world().exists<countdown>());
  EXPECT_TRUE(g.world().exists<road_progress_bar>());
}

TEST_F(RaceRoom, APedalHeldBeforeTheCarsArriveDrivesThePlayersCar) {
  g.enter_race(0, 0);
  // No car exists yet, so the press has to be kept and handed to the player's car when it arrives
  // in the second frame.
  g.world().first<pedal>()->touch_down();
  g.h().step(2);
  ASSERT_TRUE(g.player());
  EXPECT_EQ(g.player()->pedal_press, 1);
  // No frame is run between the release and the check: letting go reaches the car at once.
  g.world().first<pedal>()->touch_up_any();
  EXPECT_EQ(g.player()->pedal_press, 0);
}

TEST_F(RaceRoom, TheCountdownShowsTwoThenOneThenReleasesTheCars) {
  start();
  auto* cd = g.world().first<countdown>();
  ASSERT_TRUE(cd);
  EXPECT_EQ(cd->count, 2);
  // While the countdown runs the jump button does nothing, but the horn already sounds.
  g.world().first<btn_jump>()->touch_down();
  EXPECT_EQ(g.player()->jumps, 0);
  g.world().first<btn_horn>()->touch_down();
  EXPECT_EQ(g.player()->horns, 1);
  // Each number stands for 60 frames, so 2 turns to 1 here and the countdown is gone after 60
  // more.
  g.h().step(60);
  EXPECT_EQ(cd->count, 1);
  EXPECT_EQ(g.player()->move_lock, 1);
  g.h().step(60);
  EXPECT_FALSE(g.world().exists<countdown>());
  for (StandInCar* c : cars()) {
    EXPECT_EQ(c->move_lock, 0);
    EXPECT_EQ(c->engines, 1);
  }
  g.world().first<btn_jump>()->touch_down();
  EXPECT_EQ(g.player()->jumps, 1);
}

TEST_F(RaceRoom, WithSoundOffAtTheEndOfTheCountdownNoEngineStarts) {
  start();
  // Sound is off only across the frame that releases the cars. Turning it on again for another 60
  // frames must not start the engines late.
  g.frame_state().sound = 0;
  g.h().step(120);
  g.frame_state().sound = 1;
  g.h().step(60);
  for (StandInCar* c : cars()) {
    EXPECT_EQ(c->move_lock, 0);
    EXPECT_EQ(c->engines, 0);
  }
}

TEST_F(RaceRoom, SpaceOnTheDesktopStartsTheRaceInTheNextFrame) {
  start();
  g.h().key_tap(rt::key::space);
  g.h().step();
  EXPECT_FALSE(g.world().exists<countdown>());
  EXPECT_EQ(g.player()->move_lock, 0);
}

TEST_F(RaceRoom, PausingDuringTheCountdownShowsTheNumberForAFullSecondAfterTheResume) {
  start();
  auto* gas = g.world().first<pedal>();
  gas->touch_down();
  // Half of the first second is used up before the pause.
  g.h().step(30);
  g.h().back_key();  // pause
  EXPECT_TRUE(g.race().pause);
  EXPECT_TRUE(rt::physics_world(g.world())->paused());
  // Letting go of the pedal while paused leaves the hint alone; the resume arms it.
  gas->touch_up_any();
  EXPECT_EQ(gas->timers[pedal::kHintTimer], -1);
  // Far more frames than the whole countdown takes, so a countdown that ran on during the pause
  // would be gone by now.
  g.h().step(300);
  auto* cd = g.world().first<countdown>();
  ASSERT_TRUE(cd);
  EXPECT_EQ(cd->count, 2);
  g.h().back_key();  // the dialog closes at its next timer update
  g.h().step();
  EXPECT_FALSE(g.race().pause);
  EXPECT_GT(gas->timers[pedal::kHintTimer], 0);
  // With the step above, 59 frames have run since the second press and the 2 still stands; two
  // more bring the 1. Had the count gone on from where it stopped, the change would have come
  // about 30 frames earlier.
  g.h().step(58);
  EXPECT_EQ(cd->count, 2);
  g.h().step(2);
  EXPECT_EQ(cd->count, 1);
}

// Frames from the player's crossing to the room change, with an optional pause pause_at
// frames after the crossing that lasts paused_for frames.
int finish_to_room_change(int pause_at, int paused_for) {
  // A harness of its own for each call, so that runs with and without a pause start from the same
  // state and their frame counts can be subtracted.
  RaceHarness g;
  link_stand_in_cars(g.world());
  g.enter_race(0, 0);
  // The three frames of start() plus the 120 of the countdown, so the cars are free when the
  // player is moved.
  g.h().step(123);
  auto* line = g.world().first<sp_finish>();
  rt::body_of(*g.player())->set_position(line->x, line->y - 100);
  int frames = 0;
  auto step = [&] {
    g.h().step();
    ++frames;
  };
  step();
  EXPECT_EQ(line->active, 0);
  // A negative pause_at means a run without a pause.
  if (pause_at >= 0) {
    for (int i = 0; i < pause_at; ++i) step();
    // A press of the back key is counted as one frame, like a step, here and at the resume;
    // without that the totals would not compare with the plain run.
    g.h().back_key();
    ++frames;
    for (int i = 0; i < paused_for; ++i) {
      EXPECT_TRUE(g.race().pause);
      step();
    }
    g.h().back_key();
    ++frames;
    step();
    EXPECT_FALSE(g.race().pause);
  }
  while (frames < 5000 && g.frame_state().room_next_ != frame::room::balloons) step();
  return frames;
}

TEST(RaceFinish, PausingInTheFinishSecondsDelaysTheRoomChangeByExactlyThePausedTime) {
  const int plain = finish_to_room_change(-1, 0);
  // Three seconds at 60 frames each.
  EXPECT_NEAR(plain, 180, 1);
  // Paused from the frame of the press to the frame the dialog closes, one after the second
  // press.
  EXPECT_EQ(finish_to_room_change(60, 600) - plain, 600 + 2);
  // The same sum must hold when the pause comes directly after the crossing: ten frames paused
  // cost twelve.
  EXPECT_EQ(finish_to_room_change(0, 10) - plain, 10 + 2);
}

TEST_F(RaceRoom, TheFinishLocksTheCarsSavesTheProgressAndSlidesToTheBalloons) {
  start(0, 2);
  // Runs out the countdown first, so the locks checked after the crossing come from the finish and
  // not from the start.
  g.h().step(120);
  reach_finish();
  for (StandInCar* c : cars()) EXPECT_EQ(c->move_lock, 1);
  // The full 180 frames are still on the timer in the frame of the crossing.
  EXPECT_EQ(g.world().first<terrain_controller>()->timers[terrain_controller::kFinishTimer], 3 * 60);
  frames_until_room_change(400);
  // Read as soon as the room change is asked for: the progress has to be stored before the slide
  // begins. Finishing map 2 makes 3 the current map.
  auto stored = g.h().load_store(frame::kProgressFile);
  ASSERT_TRUE(stored);
  EXPECT_EQ((*stored)["cur_map_ind"], 3);
  EXPECT_EQ((*stored)["maps_progress"], json({{"season", 0}, {"map", 3}}));
  EXPECT_TRUE(g.h().step_until([&] { return g.world().room() == frame::room::balloons; }, 200));
}

TEST_F(RaceRoom, TheProgressBarReadsZeroBehindTheStartAndOnePastTheLine) {
  start();
  auto* bar = g.world().first<road_progress_bar>();
  auto* line = g.world().first<sp_finish>();
  ASSERT_TRUE(bar && line);
  EXPECT_NEAR(bar->points[0], 512, 1);
  EXPECT_EQ(bar->points[1], line->x);
  struct Case {
    double x, percent;
  };
  // A percent of -1 means that the bar's reading is not checked. For the quarter case, points[0]
  // at 512 and a total_length of 8000 would put the car at 2512. The case that crosses the line
  // comes last, so the others meet a line that is still active.
  for (const Case c : {Case{-200, 0}, Case{bar->points[0] + bar->total_length / 4, 0.25}, Case{line->x - 10, -1},
                       Case{line->x + 900, 1}}) {
    rt::body_of(*g.player())->set_position(c.x, line->y - 300);
    g.h().step();
    if (c.percent >= 0) {
      EXPECT_NEAR(bar->percent, c.percent, 0.01) << c.x;
    }
    // Ten pixels short of the line the race goes on; at the line it ends.
    EXPECT_EQ(line->active, c.x >= line->x ? 0 : 1) << c.x;
  }
}

TEST_F(RaceRoom, ReplayAndHomeFromThePauseLeaveTheProgressAsItWas) {
  for (const char* action : {"restart_game", "return_to_menu"}) {
    RaceHarness game;
    link_stand_in_cars(game.world());
    game.enter_race(0, 4);
    game.h().step(130);
    auto* line = game.world().first<sp_finish>();
    rt::body_of(*game.player())->set_position(line->x, line->y - 100);
    // Thirty frames into the three finish seconds, so the room change to the balloons is still
    // pending when the pause comes.
    game.h().step(30);
    game.h().back_key();
    ASSERT_TRUE(game.race().pause);
    frame::run_dialog_action(game.world(), action);
    // Longer than the 150 or so frames the finish had left, so a finish that survived the action
    // would have moved the map on to 5.
    game.h().step(400);
    EXPECT_EQ(game.progress()["cur_map_ind"], 4) << action;
    // There may be no stored file at all, which is fine; if there is one, it must not name the
    // next map.
    if (auto stored = game.h().load_store(frame::kProgressFile)) {
      EXPECT_NE((*stored)["cur_map_ind"], 5) << action;
    }
    if (std::string(action) == "restart_game") {
      EXPECT_EQ(game.world().room(), frame::room::terrain_room);
      EXPECT_FALSE(game.race().pause);
      EXPECT_EQ(game.world().first<sp_finish>()->active, 1);
    } else {
      EXPECT_EQ(game.world().room(), frame::room::menu);
    }
  }
}

TEST_F(RaceRoom, AMapThatCannotBeLoadedIsNamedOnceAndTheMapScreenComesBack) {
  // Changed before the race is entered, because that is when the room takes its map's path from
  // the list.
  g.frame_state().maps_list[0][0] = "maps/summer/summer_missing.txt";
  g.enter_race(0, 0);
  g.h().step();
  int lines = 0;
  // Lines that begin with ==== are left out, since the room announces the map's path that way even
  // when the map loads well.
  for (const auto& l : g.world().log().history())
    if (l.find("summer_missing") != std::string::npos && l.rfind("====", 0) != 0) ++lines;
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(g.h().step_until([&] { return g.world().room() == frame::room::map_choose; }, 120));
  EXPECT_TRUE(cars().empty());
}

TEST(RaceTerrain, ShiftOutlinesTheCollisionInRedOnTheDesktopOnly) {
  for (int os : {rt::kOsDesktop, rt::kOsAndroid}) {
    RaceHarness g(false, os);
    g.enter_race(0, 0);
    g.h().step();
    // The key stays down while the next frame is drawn; the outline is looked for in the lines the
    // platform recorded.
    g.h().key_press(rt::key::shift);
    g.h().step();
    EXPECT_EQ(g.platform().lines.empty(), os != rt::kOsDesktop) << os;
  }
}

TEST(RaceTerrain, AtRoomEndEveryPieceLetsGoOfItsMeshesAndShapes) {
  RaceHarness g(/*graphics=*/true);
  g.enter_race(0, 1);
  g.h().step();
  auto pieces = g.world().all<terrain_obj>();
  ASSERT_FALSE(pieces.empty());
  int roads = 0;
  for (terrain_obj* p : pieces) {
    EXPECT_TRUE(p->vertex.valid());
    // Adds 1 for each road with a valid buffer, to be sure that the checks after the room end have
    // something to release.
    for (auto& r : p->roads) roads += r.v_buff.valid();
  }
  EXPECT_GT(roads, 0);
  for (terrain_obj* p : pieces) {
    // Noted before on_room_end(), which empties the piece's fixtures and with them the only sign
    // that it had any.
    const bool collided = !p->fixtures.empty();
    p->on_room_end();
    EXPECT_FALSE(p->vertex.valid());
    for (auto& r : p->roads) EXPECT_FALSE(r.v_buff.valid());
    EXPECT_TRUE(p->fixtures.empty());
    if (collided) {
      EXPECT_TRUE(rt::body_of(*p)->fixtures().empty());
    }
  }
}

TEST(RaceParticles, RainFallsOnlyInAutumnAndStandsStillWhilePaused) {
  RaceHarness g(/*graphics=*/true);
  g.enter_race(2, 0);
  // Half a second for enough drops to gather.
  g.h().step(30);
  auto* controller = g.world().first<terrain_controller>();
  auto* particles = rt::Particles::of(g.world());
  const int system = controller->rain().system;
  ASSERT_GE(system, 0);
  const int falling = particles->count(system);
  EXPECT_GT(falling, 20);
  g.h().back_key();
  // Taken once the pause has begun, so the comparison after 100 frames can be exact.
  const double drop_y = particles->system(system)->particles().back().y;
  g.h().step(100);
  EXPECT_EQ(particles->count(system), falling);
  EXPECT_EQ(particles->system(system)->particles().back().y, drop_y);
  const double dust = particles->type(g.race().pt_dust_clouds).colour;
  EXPECT_EQ(dust, 0x75502E);

  RaceHarness winter(/*graphics=*/true);
  winter.enter_race(1, 0);
  winter.h().step();
  // A system of -1 means that no rain was set up.
  EXPECT_EQ(winter.world().first<terrain_controller>()->rain().system, -1);
  EXPECT_EQ(rt::Particles::of(winter.world())->type(winter.race().pt_dust_clouds).colour, 0xFFFFFFu);
}

}  // namespace
}  // namespace race::test
