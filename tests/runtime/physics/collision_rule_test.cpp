#include "PhysicsScene.h"

namespace rt::test {
namespace {

// Two crates meet head on in free space; they either bounce apart or pass through.
struct RuleCase {
  const char* name;
  int group_a, group_b;
  bool a_handles, b_handles;
  bool collide;
};
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

const RuleCase kRules[] = {
    {"SamePositiveGroupAlways", 1, 1, false, false, true},
    {"SameNegativeGroupNever", -1, -1, true, true, false},
    {"NoGroupNoHandler", 0, 0, false, false, false},
    {"DifferentGroupsNoHandler", 1, 2, false, false, false},
    {"HandlerOnFirstSide", 2, 3, true, false, true},
    {"HandlerOnSecondSide", 2, 3, false, true, true},
    {"NegativeAndPositiveWithHandler", -1, 1, true, false, true},
};

class CollisionRule : public PhysicsScene, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(CollisionRule, DecidesWhetherTwoBodiesMeet) {
  const RuleCase& c = GetParam();
  RoomDef calm;  // no gravity, so only the push matters
  calm.id = 2;
  calm.physics = true;
  calm.gravity_y = 0;
  world().add_room(calm);
  world().goto_room(2);
  step();
  Thing& a = box(0, 0, 20, 20, 1, c.group_a);
  Thing& b = box(100, 0, 20, 20, 1, c.group_b);
  if (c.a_handles) a.handles = any;
  if (c.b_handles) b.handles = any;
  a.body().set_velocity(3, 0);
  b.body().set_velocity(-3, 0);
  step(40);
  EXPECT_EQ(a.body().x() < b.body().x(), c.collide) << "a at " << a.body().x() << ", b at " << b.body().x();
  // Only a side that declares a handler hears of the contact.
  EXPECT_EQ(!a.calls.empty(), c.collide && c.a_handles);
  EXPECT_EQ(!b.calls.empty(), c.collide && c.b_handles);
}

INSTANTIATE_TEST_SUITE_P(Pairs, CollisionRule, ::testing::ValuesIn(kRules),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsScene, HandlerRunsAfterEveryStepOfContactWithItsPoints) {
  Thing& ground = box(0, 400, 300, 20, 0, 0);
  Thing& crate = box(0, 300, 20, 20, 1, 0);
  crate.handles = [&](const Instance& o) { return &o == &ground; };
  step(60);  // landed and settled after a small bounce
  ASSERT_FALSE(crate.calls.empty());
  crate.calls.clear();
  const std::uint64_t first = world().frame();
  step(30);
  ASSERT_EQ(crate.calls.size(), 30u);
  for (std::size_t i = 0; i < crate.calls.size(); ++i) {
    EXPECT_EQ(crate.calls[i].frame, first + i);
    EXPECT_EQ(crate.calls[i].other, ground.id());
  }
  const ContactInfo& resting = crate.calls.back().info;
  ASSERT_EQ(resting.points.size(), 2u);
  for (auto p : resting.points) {
    EXPECT_NEAR(p.y, 380, 1.5);
    EXPECT_NEAR(std::abs(p.x), 20, 1.5);
  }
  EXPECT_NEAR(resting.normal.y, 1, 1e-6);  // from the crate towards the ground
  EXPECT_TRUE(ground.calls.empty());
  EXPECT_TRUE(current_contact(world()).points.empty());
}

TEST_F(PhysicsScene, HandlersRunInInstanceOrderAndSkipWhatAHandlerDestroyed) {
  Thing& ground = box(0, 400, 300, 20, 0, 0);
  Thing& first = box(0, 300, 20, 20, 1, 0);
  Thing& second = box(100, 300, 20, 20, 1, 0);
  std::vector<InstanceId> order;
  for (Thing* t : {&ground, &first, &second}) {
    t->handles = any;
    t->react = [&](Thing& self, Instance&) { order.push_back(self.id()); };
  }
  step(60);
  order.clear();
  step();
  EXPECT_EQ(order, (std::vector<InstanceId>{ground.id(), ground.id(), first.id(), second.id()}));

  // The ground's handler destroys the first crate: the first crate's own handler no longer runs,
  // and with its body gone the next step, it stops touching anything.
  order.clear();
  ground.react = [&](Thing& self, Instance& other) {
    order.push_back(self.id());
    if (&other == &first) other.destroy();
  };
  step();
  EXPECT_EQ(order, (std::vector<InstanceId>{ground.id(), ground.id(), second.id()}));
  order.clear();
  step();
  EXPECT_EQ(order, (std::vector<InstanceId>{ground.id(), second.id()}));
}

TEST_F(PhysicsScene, FixturesOfOnePairMakeOneCallWithAllTheirPoints) {
  Thing& ground = box(0, 400, 300, 20, 0, 0);
  Thing& bench = box(0, 330, 50, 5, 1, 0);  // a plank on two legs
  for (double leg : {-40.0, 40.0}) bind_fixture(bench, box_def(5, 20, 1, 0), leg, 25);
  bench.handles = any;
  step(90);
  bench.calls.clear();
  step();
  ASSERT_EQ(bench.calls.size(), 1u);
  const ContactInfo& feet = bench.calls[0].info;
  ASSERT_EQ(feet.points.size(), 4u);  // two corners of each leg
  for (auto p : feet.points) EXPECT_NEAR(p.y, 380, 1.5);
  EXPECT_NEAR(feet.normal.y, 1, 1e-6);
  EXPECT_TRUE(ground.calls.empty());
}

// An earlier handler may move or take apart what a later call is about: the later handler still
// sees its contact as the step left it.
struct Disturbance {
  const char* name;
  void (*disturb)(Thing& crate, FixtureId fixture);
};
void PrintTo(const Disturbance& c, std::ostream* os) { *os << c.name; }

const Disturbance kDisturbances[] = {
    {"MovedAway", [](Thing& crate, FixtureId) { crate.body().set_position(600, 0); }},
    {"Turned", [](Thing& crate, FixtureId) { crate.body().set_rotation(45); }},
    {"SwitchedOff", [](Thing& crate, FixtureId) { crate.body().set_active(false); }},
    {"FixtureRemoved", [](Thing& crate, FixtureId f) { EXPECT_TRUE(remove_fixture(crate, f)); }},
};

class EarlierHandler : public PhysicsScene, public ::testing::WithParamInterface<Disturbance> {};

TEST_P(EarlierHandler, LeavesALaterCallItsContactAsTheStepLeftIt) {
  Thing& ground = box(0, 400, 300, 20, 0, 0);
  Thing& first = box(0, 300, 20, 20);
  Thing& second = world().create<Thing>(100, 300);
  const FixtureId fixture = bind_fixture(second, box_def(20, 20));
  ground.handles = any;
  step(60);
  ground.calls.clear();
  ground.react = [&](Thing&, Instance& other) {
    if (&other == &first) GetParam().disturb(second, fixture);
  };
  step();
  ASSERT_EQ(ground.calls.size(), 2u);
  const ContactInfo& later = ground.calls[1].info;
  EXPECT_EQ(ground.calls[1].other, second.id());
  ASSERT_EQ(later.points.size(), 2u);
  for (auto p : later.points) {
    EXPECT_NEAR(p.y, 380, 1.5);
    EXPECT_NEAR(std::abs(p.x - 100), 20, 1.5);
  }
  EXPECT_NEAR(later.normal.y, -1, 1e-6);  // from the ground up towards the crate
}

INSTANTIATE_TEST_SUITE_P(Ways, EarlierHandler, ::testing::ValuesIn(kDisturbances),
                         [](const auto& info) { return std::string(info.param.name); });

// A touch also ends when its fixture goes or its body is switched off, not only when they part.
struct Parting {
  const char* name;
  void (*part)(Thing& crate, FixtureId fixture);
};
void PrintTo(const Parting& c, std::ostream* os) { *os << c.name; }

const Parting kPartings[] = {
    {"FixtureRemoved", [](Thing& crate, FixtureId f) { EXPECT_TRUE(remove_fixture(crate, f)); }},
    {"BodySwitchedOff", [](Thing& crate, FixtureId) { crate.body().set_active(false); }},
    {"InstanceDestroyed", [](Thing& crate, FixtureId) { crate.destroy(); }},
};

class TouchEnds : public PhysicsScene, public ::testing::WithParamInterface<Parting> {};

TEST_P(TouchEnds, NoCallsFollowAndTheOthersGoOn) {
  Thing& ground = box(0, 400, 300, 20, 0, 0);
  Thing& crate = world().create<Thing>(0, 370);
  const FixtureId fixture = bind_fixture(crate, box_def(10, 10));
  Thing& other = box(100, 370, 10, 10);
  ground.handles = any;
  step(30);
  ASSERT_FALSE(ground.calls.empty());
  ground.calls.clear();

  GetParam().part(crate, fixture);
  step(3);
  ASSERT_EQ(ground.calls.size(), 3u);
  for (const auto& call : ground.calls) EXPECT_EQ(call.other, other.id());
}

INSTANTIATE_TEST_SUITE_P(Ways, TouchEnds, ::testing::ValuesIn(kPartings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsScene, SensorReportsWhatPassesThroughIt) {
  FixtureDef zone;
  zone.set_box(100, 40);
  zone.density = 0;
  zone.sensor = true;
  zone.group = 1;
  Thing& sensor = world().create<Thing>(0, 300);
  bind_fixture(sensor, zone);
  Thing& toy = box(0, 100, 10, 10, 1, 2);
  sensor.handles = [&](const Instance& o) { return &o == &toy; };
  step(90);
  EXPECT_GT(toy.body().y(), 400);  // it fell through
  ASSERT_FALSE(sensor.calls.empty());
  EXPECT_TRUE(sensor.calls.front().info.points.empty());
  // Every call fell while the toy overlapped the sensor's 80 px.
  EXPECT_LT(sensor.calls.size(), 20u);
}

}  // namespace
}  // namespace rt::test
