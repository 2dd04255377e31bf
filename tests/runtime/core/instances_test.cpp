#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Probe.h"
#include "runtime/core/Ref.h"

namespace rt::test {
namespace {

struct Base : Instance {};
struct Derived : Base {};
struct Other : Instance {};

class Instances : public ::testing::Test {
 protected:
  void SetUp() override {
    world.add_room(room(1));
    world.start_in(1);
  }
  World world;
  std::vector<std::string> journal;
};

TEST_F(Instances, CreateRunsCreateHandlerAtOnceWithPlaceAndDepth) {
  auto& p = world.create<Probe>(12, 34, -7, &journal, "p");
  EXPECT_EQ(journal, std::vector<std::string>{"p:create"});
  EXPECT_EQ(p.x, 12);
  EXPECT_EQ(p.y, 34);
  EXPECT_EQ(p.xstart, 12);
  EXPECT_EQ(p.depth, -7);
  EXPECT_EQ(world.find(p.id()), &p);
}

TEST_F(Instances, QueriesCoverDerivedTypesInCreationOrder) {
  auto& d1 = world.create<Derived>(0, 0);
  world.create<Other>(0, 0);
  auto& b = world.create<Base>(0, 0);
  auto& d2 = world.create<Derived>(0, 0);
  EXPECT_EQ(world.all<Base>(), (std::vector<Base*>{&d1, &b, &d2}));
  EXPECT_EQ(world.all<Derived>(), (std::vector<Derived*>{&d1, &d2}));
  EXPECT_EQ(world.first<Base>(), &d1);
  EXPECT_EQ(world.count<Other>(), 1);
  d1.destroy();
  EXPECT_EQ(world.first<Base>(), &b);
}

// The first of a type is asked for every frame; each answer follows the instances made and gone.
TEST_F(Instances, FirstFollowsCreationDestructionAndRoomChange) {
  world.add_room(room(2));
  EXPECT_EQ(world.first<Derived>(), nullptr);
  auto& kept = world.create<Derived>(0, 0);
  kept.persistent = true;
  EXPECT_EQ(world.first<Derived>(), &kept);
  auto& left = world.create<Base>(0, 0);
  EXPECT_EQ(world.first<Base>(), &kept);
  kept.destroy();
  EXPECT_EQ(world.first<Base>(), &left);
  EXPECT_EQ(world.first<Derived>(), nullptr);
  auto& again = world.create<Derived>(0, 0);
  again.persistent = true;
  world.goto_room(2);
  world.run_frame();
  EXPECT_EQ(world.first<Base>(), &again);
  again.destroy();
  EXPECT_EQ(world.first<Base>(), nullptr);
  EXPECT_FALSE(world.exists<Derived>());
}

// The walks by type remember what they have seen; the world dropping its dead between frames
// must neither lose nor repeat an instance, for types asked before and after.
TEST_F(Instances, QueriesStayRightAcrossFramesThatDropTheDead) {
  auto& a = world.create<Base>(0, 0);
  world.create<Other>(0, 0);
  auto& b = world.create<Derived>(0, 0);
  EXPECT_EQ(world.all<Base>(), (std::vector<Base*>{&a, &b}));
  a.destroy();
  auto& c = world.create<Base>(0, 0);
  world.run_frame();  // a leaves the world's list here
  auto& d = world.create<Derived>(0, 0);
  EXPECT_EQ(world.all<Base>(), (std::vector<Base*>{&b, &c, &d}));
  EXPECT_EQ(world.all<Derived>(), (std::vector<Derived*>{&b, &d}));
  EXPECT_EQ(world.count<Other>(), 1);
  b.destroy();
  world.run_frame();
  EXPECT_EQ(world.all<Base>(), (std::vector<Base*>{&c, &d}));
  EXPECT_EQ(world.first<Derived>(), &d);
}

// The frame loop skips the events a type has no handler for; a handler declared by a base
// between the type and Instance still runs.
struct Stepper : Instance {
  void on_end_step() override { ++end_steps; }
  void on_gui_draw() override { ++gui_draws; }
  int end_steps = 0, gui_draws = 0;
};
struct QuietStepper : Stepper {};

TEST_F(Instances, InheritedHandlersRunEveryFrame) {
  auto& own = world.create<Stepper>(0, 0);
  auto& inherited = world.create<QuietStepper>(0, 0);
  world.run_frame();
  world.run_frame();
  for (Stepper* s : {&own, static_cast<Stepper*>(&inherited)}) {
    EXPECT_EQ(s->end_steps, 2);
    EXPECT_EQ(s->gui_draws, 2);
  }
}

// While walking the instances, a handler destroys a later one and creates new ones.
class Killer : public Instance {
 public:
  Ref<Probe> victim;
  int spawned = 0;
  void on_step() override {
    if (auto* v = victim.get()) v->destroy();
    if (spawned++ == 0) world().create<Probe>(0, 0, 0, nullptr, "late");
  }
};

TEST_F(Instances, DestroyAndCreateDuringIterationAreSafe) {
  auto& k = world.create<Killer>(0, 0);
  auto& victim = world.create<Probe>(0, 0, 0, &journal, "victim");
  k.victim = &victim;
  journal.clear();
  world.run_frame();
  // The victim ran its begin step, then was destroyed in the killer's step: it ran its
  // destroy handler at once and no further event.
  EXPECT_EQ(journal, (std::vector<std::string>{"victim:begin_step", "victim:destroy"}));
  EXPECT_FALSE(k.victim);
  EXPECT_EQ(world.count<Probe>(), 1);  // the late one
  world.run_frame();
  EXPECT_EQ(world.instance_count(), 2u);
}

TEST_F(Instances, DestroyRunsHandlerOnceAndRefGoesEmpty) {
  auto& p = world.create<Probe>(0, 0, 0, &journal, "p");
  Ref<Probe> ref(&p);
  EXPECT_TRUE(ref);
  journal.clear();
  p.destroy();
  p.destroy();
  EXPECT_EQ(journal, std::vector<std::string>{"p:destroy"});
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.get(), nullptr);
  world.run_frame();
  EXPECT_FALSE(ref);
}

TEST_F(Instances, InstanceDestroyedInItsCreateHandlerNeverSteps) {
  struct Ephemeral : Probe {
    using Probe::Probe;
    void on_create() override {
      Probe::on_create();
      destroy();
    }
  };
  world.create<Ephemeral>(0, 0, 0, &journal, "e");
  world.run_frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"e:create", "e:destroy"}));
}

TEST_F(Instances, AttachmentsLeaveWithTheirInstance) {
  struct Tracker : Attachment {
    explicit Tracker(bool* gone) : gone(gone) {}
    ~Tracker() override { *gone = true; }
    bool* gone;
  };
  bool gone = false;
  auto& p = world.create<Probe>(0, 0);
  p.attach(std::make_unique<Tracker>(&gone));
  EXPECT_NE(p.attachment<Tracker>(), nullptr);
  p.destroy();
  EXPECT_FALSE(gone);  // the object lives until the safe point
  world.run_frame();
  EXPECT_TRUE(gone);
}

TEST_F(Instances, ObjectNameIsTheTypeName) {
  auto& d = world.create<Derived>(0, 0);
  EXPECT_EQ(d.object_name(), "Derived");
}

}  // namespace
}  // namespace rt::test
