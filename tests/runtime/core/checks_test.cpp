/*
 * Covers two runtime checks: that a one-only type has a single live instance, and that a dead
 * reference is not followed. A failed check either ends the process or is logged and survived,
 * depending on the build, so the fault tests have a branch for each.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/core/Check.h"
#include "runtime/core/Ref.h"
#include "runtime/core/World.h"

namespace rt::test {
namespace {

struct Solo : Instance, OneOnly<Solo> {};
struct Plain : Instance {};

RoomDef room1() {
  RoomDef r;
  r.id = 1;
  return r;
}

bool logged(World& w, const std::string& part) {
  for (const auto& line : w.log().history())
    if (line.find(part) != std::string::npos) return true;
  return false;
}

class Checks : public ::testing::Test {
 protected:
  void SetUp() override {
    world.log().set_echo(false);
    world.add_room(room1());
    world.start_in(1);
  }
  World world;
};

TEST_F(Checks, TheFindsTheLiveOneOnlyInstanceAndNothingOnceItIsGone) {
  EXPECT_EQ(world.the<Solo>(), nullptr);
  world.create<Plain>(0, 0);
  auto& solo = world.create<Solo>(0, 0);
  EXPECT_EQ(world.the<Solo>(), &solo);
  solo.destroy();
  // The lookup is empty as soon as the instance is destroyed, before a frame has run to drop it
  // from the world.
  EXPECT_EQ(world.the<Solo>(), nullptr);
  world.run_frame();
  auto& again = world.create<Solo>(0, 0);  // a new one after the first is gone is no fault
  EXPECT_EQ(world.the<Solo>(), &again);
  EXPECT_FALSE(logged(world, "check failed"));
}

TEST_F(Checks, ASecondOneOnlyInstanceIsAFault) {
  auto& first = world.create<Solo>(0, 0);
  // The death test runs its statement in a child process, so this world is left unchanged. The
  // test returns early because the logged outcome cannot be seen in such a build.
  if (checks_are_fatal()) {
    EXPECT_DEATH(world.create<Solo>(0, 0), "a second instance of a one-only type");
    return;
  }
  world.create<Solo>(0, 0);
  EXPECT_TRUE(logged(world, "check failed: a second instance of a one-only type"));
  EXPECT_EQ(world.the<Solo>(), &first);  // the game goes on with the first as the one
}

TEST_F(Checks, ReachingThroughADeadReferenceIsAFault) {
  Ref<Plain> ref(&world.create<Plain>(0, 0));
  ref->x = 5;
  EXPECT_FALSE(logged(world, "check failed"));
  // get() does no check, so it can be used here without causing the fault under test.
  ref.get()->destroy();
  EXPECT_FALSE(ref);  // asking is fine
  if (checks_are_fatal()) {
    // The operator is called by name to get the bare pointer. Writing ref->x would go on to read
    // through null when checks are not fatal.
    EXPECT_DEATH((void)ref.operator->(), "a reference to an instance that is gone");
    return;
  }
  EXPECT_EQ(ref.operator->(), nullptr);
  EXPECT_TRUE(logged(world, "check failed: a reference to an instance that is gone"));
}

}  // namespace
}  // namespace rt::test
