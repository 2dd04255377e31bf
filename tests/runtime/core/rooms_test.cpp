/*
 * Drives a World through room changes and checks the order of handlers, which instances survive,
 * and that a request for an unknown room leaves the current one in place. A change asked for with
 * goto_room waits for run_frame, so the tests ask, run a frame and then look. Probes write their
 * events into one journal shared by pointer, which is cleared before the part whose order matters.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Probe.h"
#include "runtime/core/Ref.h"

namespace rt::test {
namespace {

// Remembers what it saw when its room ended.
struct Watcher : Probe {
  using Probe::Probe;
  int* target_seen = nullptr;
  // Read only when target_seen is set, so a test that sets one pointer must set both.
  int* shared_target = nullptr;
  void on_room_end() override {
    // The base call keeps the journal entry that is later looked up as "w:room_end".
    Probe::on_room_end();
    if (target_seen) *target_seen = *shared_target;
  }
};

struct Counter : Instance {
  int steps = 0;
  void on_step() override { ++steps; }
};

class Rooms : public ::testing::Test {
 protected:
  void SetUp() override {
    auto a = room(1, "rm_a");
    a.placed.push_back({[this](World& w, double x, double y, double d) -> Instance& {
                          return w.create<Probe>(x, y, d, &journal, "placed");
                        },
                        10, 20, 3});
    a.creation = [this](World&) { journal.push_back("room:creation"); };
    world.add_room(a);
    world.add_room(room(2, "rm_b"));
  }
  World world;
  std::vector<std::string> journal;
};

TEST_F(Rooms, EnteringCreatesPlacedThenCreationStepThenRoomStart) {
  world.add_room(room(3));
  world.start_in(3);
  auto& keeper = world.create<Probe>(0, 0, 0, &journal, "keeper");
  keeper.persistent = true;
  journal.clear();
  world.goto_room(1);
  world.run_frame();
  // Events of the frame that precede the change are cut off here. The keeper is persistent, so it
  // hears both the room's end and the next start.
  auto start = std::find(journal.begin(), journal.end(), "keeper:room_end");
  ASSERT_NE(start, journal.end());
  std::vector<std::string> change(start, journal.end());
  EXPECT_EQ(change, (std::vector<std::string>{"keeper:room_end", "placed:create", "room:creation",
                                              "keeper:room_start", "placed:room_start"}));
  // The keeper is a Probe too; the placed one was created after it and is taken from the back.
  auto* placed = world.all<Probe>().back();
  EXPECT_EQ(placed->x, 10);
  EXPECT_EQ(placed->depth, 3);
  EXPECT_EQ(world.room(), 1);
}

TEST_F(Rooms, ChangeWaitsForFrameEndAndRoomEndSeesTheTarget) {
  world.start_in(2);
  int target = -1, seen = -1;
  auto& w = world.create<Watcher>(0, 0, 0, &journal, "w");
  w.target_seen = &seen;
  w.shared_target = &target;
  // A game global like room_next_ is set before asking for the change.
  target = 1;
  world.goto_room(1);
  EXPECT_EQ(world.room(), 2);  // not yet
  journal.clear();
  world.run_frame();
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(world.room(), 1);
  // The old room finished its frame: it drew before it ended.
  auto draw = std::find(journal.begin(), journal.end(), "w:draw");
  auto end = std::find(journal.begin(), journal.end(), "w:room_end");
  EXPECT_LT(draw, end);
}

TEST_F(Rooms, LeavingInstancesGetNoDestroyHandlerPersistentOnesKeepState) {
  world.start_in(2);
  auto& leaver = world.create<Probe>(0, 0, 0, &journal, "leaver");
  // A Ref turns false once its instance is gone, where the plain reference would dangle.
  Ref<Probe> leaver_ref(&leaver);
  auto& keeper = world.create<Counter>(0, 0);
  keeper.persistent = true;
  Ref<Counter> keeper_ref(&keeper);
  world.run_frame();
  world.run_frame();
  journal.clear();
  world.goto_room(1);
  world.run_frame();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "leaver:destroy"), 0);
  EXPECT_FALSE(leaver_ref);
  ASSERT_TRUE(keeper_ref);
  // Two frames before the request and the one that carries out the change make 3; entering the
  // room adds no step.
  EXPECT_EQ(keeper_ref->steps, 3);
  world.run_frame();
  EXPECT_EQ(keeper_ref->steps, 4);
}

TEST_F(Rooms, RestartRecreatesPlacedInstances) {
  world.start_in(1);
  Ref<Probe> first(world.first<Probe>());
  ASSERT_TRUE(first);
  // Marks the old instance: finding 10 again later proves a new one was built from the placed
  // entry.
  first->x = 999;
  world.restart_room();
  world.run_frame();
  EXPECT_FALSE(first);
  auto* again = world.first<Probe>();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->x, 10);
  EXPECT_EQ(world.count<Probe>(), 1);
}

TEST_F(Rooms, UnknownRoomIsLoggedAndIgnored) {
  world.start_in(1);
  world.log().set_echo(false);
  world.goto_room(77);
  world.run_frame();
  EXPECT_EQ(world.room(), 1);
  EXPECT_TRUE(world.log().contains("no room 77"));
}

}  // namespace
}  // namespace rt::test
