/*
 * Pins down the order in which a frame delivers its events: async messages, begin step, timers,
 * keys, step, end step, then the draw passes by depth, with the subsystem hooks in between. Probes
 * write what they receive to a journal, and each test clears it just before the frames it cares
 * about. Further tests cover timer counting, delayed messages and the draw order kept across
 * frames.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Probe.h"
#include "runtime/core/Keys.h"

namespace rt::test {
namespace {

class FrameLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    world.add_room(room(1));
    world.start_in(1);
  }
  // Declared before the world so that it is destroyed after it, since the probes inside the world
  // keep a pointer to it.
  std::vector<std::string> journal;
  World world;
};

TEST_F(FrameLoop, RunsEventsInFrameOrder) {
  world.install<ProbeSubsystem>(&journal);
  auto& p = world.create<Probe>(0, 0, 0, &journal, "p");
  // A timer set to 1 fires in the very next frame.
  p.timers[3] = 1;
  world.input().key_press('A');
  world.post_async({{"id", "remote_config"}});
  // Creating the probe already noted a create event, which must not show up in the frame's list.
  journal.clear();
  world.run_frame();
  // 65 is the code of 'A'. A fresh press gives both a press and a down event in the same frame.
  EXPECT_EQ(journal, (std::vector<std::string>{
                         "p:async:remote_config", "p:begin_step", "p:timer3", "p:key_press65", "p:key_down65",
                         "p:step", "sys:physics", "p:end_step", "sys:animate", "p:draw_begin", "p:draw",
                         "p:draw_end", "p:gui_draw_begin", "p:gui_draw", "p:gui_draw_end", "sys:present"}));
}

TEST_F(FrameLoop, DrawsHigherDepthFirstAndTiesInCreationOrder) {
  world.create<Probe>(0, 0, 5, &journal, "mid");
  world.create<Probe>(0, 0, -10, &journal, "front");
  world.create<Probe>(0, 0, 100, &journal, "back");
  world.create<Probe>(0, 0, 5, &journal, "mid2");
  auto& hidden = world.create<Probe>(0, 0, 50, &journal, "hidden");
  // At depth 50 it would be drawn between "back" and "mid", so its absence below comes from
  // visibility alone.
  hidden.visible = false;
  journal.clear();
  world.run_frame();
  std::vector<std::string> draws;
  for (auto& e : journal)
    if (e.ends_with(":draw")) draws.push_back(e);
  EXPECT_EQ(draws, (std::vector<std::string>{"back:draw", "mid:draw", "mid2:draw", "front:draw"}));

  // A depth change reorders the next frame.
  world.first<Probe>()->depth = -100;  // "mid"
  // The first probe found is "mid", the oldest. At depth -100 it now lies in front of "front" at
  // -10 and must be drawn last.
  journal.clear();
  world.run_frame();
  draws.clear();
  for (auto& e : journal)
    if (e.ends_with(":draw")) draws.push_back(e);
  EXPECT_EQ(draws.back(), "mid:draw");
}

// The order is carried from frame to frame: the made are merged in, the destroyed dropped.
TEST_F(FrameLoop, DrawOrderFollowsInstancesMadeAndDestroyedBetweenFrames) {
  world.create<Probe>(0, 0, 10, &journal, "a");
  auto& b = world.create<Probe>(0, 0, 0, &journal, "b");
  world.run_frame();
  world.create<Probe>(0, 0, 5, &journal, "c");
  world.create<Probe>(0, 0, 10, &journal, "d");
  world.create<Probe>(0, 0, -5, &journal, "e");
  b.destroy();
  world.run_frame();
  // No frame runs after this one is made, so asking for the draw order has to merge it in by
  // itself.
  world.create<Probe>(0, 0, 5, &journal, "f");
  std::vector<std::string> tags;
  // The cast holds because this test puts nothing but probes in the world.
  for (const Instance* i : world.draw_order()) tags.push_back(static_cast<const Probe*>(i)->tag());
  // Depth 10 gives a then d, depth 5 gives c then f, and e at -5 comes last. Within a depth the
  // older goes first, even when the two were merged in at different times.
  EXPECT_EQ(tags, (std::vector<std::string>{"a", "d", "c", "f", "e"}));
}

TEST_F(FrameLoop, TimersCountFramesFireOnceAndStop) {
  auto& p = world.create<Probe>(0, 0, 0, &journal);
  p.timers[0] = 3;
  p.timers[11] = 1;
  std::vector<std::uint64_t> fired0, fired11;
  for (int f = 0; f < 6; ++f) {
    journal.clear();
    world.run_frame();
    for (auto& e : journal) {
      // The frame counter is read after the frame has run, so the first pass through the loop sees
      // 1.
      if (e == "p:timer0") fired0.push_back(world.frame());
      if (e == "p:timer11") fired11.push_back(world.frame());
    }
  }
  EXPECT_EQ(fired0, std::vector<std::uint64_t>{3});
  EXPECT_EQ(fired11, std::vector<std::uint64_t>{1});
  // A timer that has fired rests at -1, the same value that stops one by hand.
  EXPECT_EQ(p.timers[0], -1);
}

// A timer handler that sets its own timer again repeats; one that is stopped never fires.
class Repeater : public Instance {
 public:
  int fired = 0;
  void on_create() override { timers[2] = 2; }
  void on_timer(int t) override {
    if (t != 2) return;
    ++fired;
    // The timer is already off when its handler runs, so setting it here starts a new count. After
    // the third firing it is left alone and stays off.
    if (fired < 3) timers[2] = 2;
  }
};

TEST_F(FrameLoop, TimerHandlerMayRearmAndStoppedTimerIsSilent) {
  auto& r = world.create<Repeater>(0, 0);
  auto& stopped = world.create<Repeater>(0, 0);
  stopped.timers[2] = -1;
  for (int i = 0; i < 20; ++i) world.run_frame();
  EXPECT_EQ(r.fired, 3);
  EXPECT_EQ(stopped.fired, 0);
}

TEST_F(FrameLoop, AsyncReachesEveryInstanceBetweenFramesAndMayBeDelayed) {
  auto& a = world.create<Probe>(0, 0, 0, &journal, "a");
  auto& b = world.create<Probe>(0, 0, 0, &journal, "b");
  (void)a;
  (void)b;
  world.post_async({{"id", "ad_sdk"}});
  // A delay of 2 keeps the message out of the first frame. It must have arrived exactly once after
  // two more.
  world.post_async({{"id", "late"}}, 2);
  journal.clear();
  world.run_frame();
  EXPECT_EQ(journal[0], "a:async:ad_sdk");
  EXPECT_EQ(journal[1], "b:async:ad_sdk");
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:async:late"), 0);
  journal.clear();
  world.run_frame();
  world.run_frame();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:async:late"), 1);
}

TEST_F(FrameLoop, FrameRateIsReadableAndSettable) {
  EXPECT_EQ(world.fps(), 60);
  world.set_fps(30);
  EXPECT_EQ(world.fps(), 30);
  world.set_fps(0);  // nonsense keeps the rate
  EXPECT_EQ(world.fps(), 30);
}

TEST_F(FrameLoop, KeyEventsRespectClearing) {
  // An instance created earlier clears the back key in its begin step, as the touch
  // dispatcher does; no key-press event for it reaches anyone.
  class Clearer : public Instance {
    void on_begin_step() override { world().input().clear_key(key::back); }
  };
  // It is made before the probe, and begin step comes before key events, so the key is already
  // cleared when presses are handed out.
  world.create<Clearer>(0, 0);
  world.create<Probe>(0, 0, 0, &journal, "p");
  world.input().key_press(key::back);
  journal.clear();
  world.run_frame();
  // The check looks for press events of any key, since back is the only one pressed here.
  for (auto& e : journal) EXPECT_EQ(e.find("key_press"), std::string::npos) << e;
}

}  // namespace
}  // namespace rt::test
