/*
 * Follows screen changes from the call of room_goto_ext to the last draw of the transition. The
 * old room finishes its frame, a change that frees resources passes through a transit room for one
 * frame, and swap_room then draws the effect while touch and automatic presentation are off. The
 * tests step frame by frame and read what the test platform recorded: transition draws, images and
 * open surfaces. They also check that a finished change leaves the pool enabled and presentation
 * on again.
 */
#include <gtest/gtest.h>

#include "Probes.h"
#include "frame/draw/image_cache.h"
#include "frame/screens/free_res.h"
#include "frame/screens/room_goto.h"
#include "frame/screens/room_numbers.h"
#include "frame/screens/rooms.h"
#include "frame/screens/swap_room.h"
#include "frame/touch/mtPool.h"
#include "support/GameHarness.h"

namespace frame::test {
namespace {

// Notes the screen-change target its room's end sees.
struct RoomEndWitness : rt::Instance {
  // Points into the test's own variable, because the witness goes away with its room. An empty
  // optional means that the room end never came.
  std::optional<int>* seen = nullptr;
  // Reads the target while the old room is still ending, which shows that it is set before the
  // room-end events run.
  void on_room_end() override { *seen = world().state<FrameState>().room_next_; }
};

class Transitions : public ::testing::Test {
 protected:
  void SetUp() override {
    g.data().add_frame_pictures();
    g.add_room(room::vehicle_choose, "rm_vehicle_choose");
    g.add_room(room::balloons, "rm_balloons");
    g.enter(room::menu);
    // The pool has to outlive the room changes: pool() dereferences the result of find without a
    // check.
    g.world().create<mtPool>(1, 1, -1).persistent = true;
  }
  mtPool& pool() { return *g.h().find<mtPool>(); }
  // Steps until the transition has gone, noting each room the frames ran in.
  void run_out(int max_frames = 100) {
    // The first two frames run in any case, because swap_room may not exist yet right after the
    // request. The limit keeps a transition that never ends from hanging the test.
    for (int i = 0; i < max_frames && (g.world().exists<swap_room>() || i < 2); ++i) {
      // Noted before the step, so the entry is the room in which the frame began.
      rooms.push_back(g.world().room());
      g.h().step();
    }
  }
  support::GameHarness g;
  std::vector<int> rooms;
};

TEST_F(Transitions, CrossFadeGoesThroughTheTransitRoomInTenDraws) {
  int picture = loadSprite(g.world(), "UI/spr_dlg_base.png", "spr_frame_captcha");
  std::optional<int> seen_at_end;
  g.world().create<RoomEndWitness>(0, 0).seen = &seen_at_end;
  room_goto_ext(g.world(), room::vehicle_choose, kCrossFade, true);
  EXPECT_EQ(g.world().room(), room::menu);  // the old room finishes its frame
  run_out();
  EXPECT_EQ(seen_at_end, room::vehicle_choose);
  EXPECT_EQ(g.state().room_next_, room::vehicle_choose);
  ASSERT_GE(rooms.size(), 3u);
  EXPECT_EQ(rooms[0], room::menu);
  EXPECT_EQ(rooms[1], room::free_res_room);  // one frame, never shown on its own
  EXPECT_EQ(rooms[2], room::vehicle_choose);
  EXPECT_FALSE(g.platform.images[picture].alive);
  // The cache has to forget the name along with the image, or a later lookup would hand out the
  // index of a freed picture.
  EXPECT_EQ(cached_sprite(g.world(), "spr_frame_captcha"), -1);
  const auto& draws = g.platform.transition_draws;
  ASSERT_EQ(draws.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    // Positions run from 0 to 0.9 in steps of 0.1, which makes ten draws; the full 1.0 is never
    // drawn.
    EXPECT_NEAR(draws[i].pos, i * 0.1, 1e-9);
    EXPECT_EQ(draws[i].type, kCrossFade);
    EXPECT_EQ(draws[i].snapshot, 1);
  }
  EXPECT_TRUE(g.platform.auto_present);
  EXPECT_EQ(pool().enable, 1);
  EXPECT_EQ(g.platform.live_surfaces, 0);
  EXPECT_FALSE(g.world().exists<free_res>());
}

TEST_F(Transitions, PresentationAndTouchAreOffFromTheSnapshotToTheLastDraw) {
  room_goto_ext(g.world(), room::vehicle_choose, kCrossFade, true);
  g.h().step();  // the menu's last frame
  EXPECT_TRUE(g.platform.auto_present);
  std::vector<int> enabled;
  // The first of these frames is the one in the transit room and it already draws, so draws and
  // frames match one to one.
  for (int i = 0; i < 10; ++i) {
    g.h().step();
    enabled.push_back(pool().enable);
    EXPECT_EQ(g.platform.transition_draws.size(), static_cast<std::size_t>(i + 1));
  }
  EXPECT_EQ(enabled, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));  // back after the 10th draw
  EXPECT_TRUE(g.platform.auto_present);
}

TEST_F(Transitions, SlideBlursMostHalfWayInThirtyFourDraws) {
  room_goto_ext(g.world(), room::balloons, kSlide, true);
  run_out();
  const auto& draws = g.platform.transition_draws;
  ASSERT_EQ(draws.size(), 34u);
  EXPECT_EQ(draws.front().blur_lvl, 0);
  // Steps of 0.03 give 33 * 0.03 = 0.99 for the last of 34 draws; one more would be at 1.02,
  // beyond the end.
  EXPECT_NEAR(draws.back().pos, 0.99, 1e-9);
  double most = 0;
  for (std::size_t i = 0; i < draws.size(); ++i) {
    EXPECT_NEAR(draws[i].pos, i * 0.03, 1e-9);
    EXPECT_EQ(draws[i].type, kSlide);
    most = std::max(most, draws[i].blur_lvl);
    EXPECT_NEAR(draws[i].pixel_size, 1.0 / 1024, 1e-12);
  }
  // No draw falls exactly half way, the nearest being at 0.48 and 0.51, so the peak is checked as
  // a range just below 20 and not as an exact value.
  EXPECT_GT(most, 19.9);
  EXPECT_LE(most, 20);
  EXPECT_EQ(g.world().room(), room::balloons);
}

TEST_F(Transitions, WithoutFreeingOrWithoutTransition) {
  int picture = loadSprite(g.world(), "UI/spr_dlg_base.png", "spr_frame_captcha");
  // Without freeing there is no transit room: one step leads straight to the new room, and the
  // picture stays loaded.
  room_goto_ext(g.world(), room::vehicle_choose, kCrossFade, false);
  g.h().step();
  EXPECT_EQ(g.world().room(), room::vehicle_choose);  // straight there
  EXPECT_TRUE(g.platform.images[picture].alive);
  run_out();
  EXPECT_EQ(g.platform.transition_draws.size(), 10u);

  // Cleared so that the check for no draws below speaks of the second change alone.
  g.platform.transition_draws.clear();
  // Freeing does not depend on an effect being shown: the picture goes, although nothing is drawn
  // and touch stays on in each of the three frames.
  room_goto_ext(g.world(), room::menu, kNoTransition, true);
  std::vector<int> enabled;
  for (int i = 0; i < 3; ++i) {
    g.h().step();
    enabled.push_back(pool().enable);
    EXPECT_TRUE(g.platform.auto_present);
  }
  EXPECT_EQ(g.world().room(), room::menu);
  EXPECT_EQ(enabled, (std::vector<int>{1, 1, 1}));
  EXPECT_TRUE(g.platform.transition_draws.empty());
  EXPECT_FALSE(g.platform.images[picture].alive);
}

TEST_F(Transitions, APressDuringTheTransitionReachesNobody) {
  room_goto_ext(g.world(), room::vehicle_choose, kCrossFade, true);
  g.h().step(2);  // in the transit room now; the first draw is done
  std::vector<std::string> journal;
  auto& pad = g.world().create<Pad>(300, 300, 0, &journal);
  // Both pads are made in the transit room and would vanish with it if they were not persistent.
  pad.persistent = true;
  auto& global = g.world().create<Pad>(700, 300, 0, &journal, "global");
  global.persistent = true;
  global.mt_global = 1;
  g.h().press(0, 300, 300);  // begins during the transition, ends during it
  g.h().step();
  g.h().release(0, 300, 300);
  g.h().step();
  g.h().press(1, 300, 300);  // begins during it, ends after it
  g.h().step();
  run_out();
  // The message is evaluated only when the check fails, so front() is not called on an empty
  // journal.
  EXPECT_TRUE(journal.empty()) << journal.front();
  g.h().release(1, 300, 300);
  // The press of device 1 was never delivered, so the global instance holds nothing and reports
  // -1.
  g.h().step(2);
  // Only the end of the second touch is seen, by the global instance, as any touch's end.
  EXPECT_EQ(journal, (std::vector<std::string>{"global:up_any@-1"}));
  journal.clear();
  g.h().tap(0, 300, 300);  // after it, touches work again
  // The global instance hears the end twice, once as a global and once as the holder it became
  // through down_any. It gets no up_inside, because the finger was at 300 and the instance is at
  // 700.
  EXPECT_EQ(journal, (std::vector<std::string>{"global:down_any@0", "pad:down@0", "pad:up_inside@0",
                                               "pad:up_any@0", "global:up_any@0", "global:up_any@0"}));
}

TEST_F(Transitions, ARoomThatDoesNotExistIsRefused) {
  room_goto_ext(g.world(), 99, kCrossFade, true);
  // Three frames give a wrongly accepted change the time to show itself.
  g.h().step(3);
  EXPECT_EQ(g.world().room(), room::menu);
  EXPECT_TRUE(g.log().contains("room_goto_ext: no room 99"));
}

TEST(RoomNames, LabelsForNumberedScreensElseResourceNames) {
  support::GameHarness g;
  // The resource is called "terrain_room" and the result is still "race", so a label wins over the
  // resource name where there is one.
  g.add_room(room::terrain_room, "terrain_room");
  EXPECT_EQ(get_room_name(g.world(), room::terrain_room), "race");
  EXPECT_EQ(get_room_name(g.world(), room::vehicle_choose), "car_choose");
  EXPECT_EQ(get_room_name(g.world(), room::langSel), "language");
  EXPECT_EQ(get_room_name(g.world(), room::start_room), "rm_start");
  EXPECT_EQ(get_room_name(g.world(), room::free_res_room), "rm_free_res");
  EXPECT_EQ(get_room_name(g.world(), room::scroll_test), "__rm_scroll_test");
}

}  // namespace
}  // namespace frame::test
