// The road props in the real race room with the real cars: what the player's car takes, bursts
// and smashes, once, and what the opponents leave alone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "menus/coins/coin.h"
#include "race/RaceHarness.h"
#include "race/car/player_tire.h"
#include "race/car/race_car.h"
#include "race/hud/pedal.h"
#include "race/level/bind_race_cars.h"
#include "race/level/sp_finish.h"
#include "race/props/PropTally.h"
#include "race/props/phy_particle.h"
#include "frame/draw/draw.h"
#include "race/props/sp_box.h"
#include "race/props/sp_coin.h"
#include "race/props/sp_mud.h"
#include "race/props/sp_nitro_can.h"
#include "race/props/sp_water_bottle.h"
#include "race/splats/blobs_on_screen.h"
#include "runtime/core/Ref.h"

namespace race::test {
namespace {

class Props : public ::testing::Test {
 public:
  Props() {
    bind_race_cars(g.world());
    g.enter_race(0, 0);
    g.h().step(3);  // the cars stand at the start, locked and braked
  }
  rt::World& w() { return g.world(); }
  race_car& player() { return *race_car::player_car(w()); }
  race_car& opponent() {
    race_car* found = nullptr;
    w().each<race_car>([&](race_car& c) {
      if (c.AI && !found) found = &c;
    });
    return *found;
  }
  car_tire& wheel_of(race_car& car) { return *car.whells_objects.front().get(); }
  long long money() { return g.progress().value("money", 0LL); }
  int played(int sound) { return g.platform().count_played(sound); }
  int splats() { return w().state<PropTally>().splats; }
  // Between the first wheel and the body's centre, where both reach.
  template <class T>
  T& place_under(race_car& car) {
    const car_tire& wheel = wheel_of(car);
    return w().create<T>((wheel.x + car.x) / 2, (wheel.y + car.y) / 2, 0);
  }
  RaceHarness g;
};

TEST_F(Props, TouchedByBodyAndWheelInOneStepEachPropIsTakenOnce) {
  struct Case {
    const char* name;
    std::function<rt::Instance&(Props&)> place;
    std::function<void(Props&)> check;
  };
  const long long money_before = money();
  const std::vector<Case> cases = {
      {"coin", [](Props& t) -> rt::Instance& { return t.place_under<sp_coin>(t.player()); },
       [&](Props& t) {
         EXPECT_EQ(t.money(), money_before + sp_coin::kReward);
         EXPECT_EQ(t.w().all<menus::coin>().size(), 1u);
         EXPECT_EQ(t.played(sp_coin::kSound), 1);
       }},
      {"bottle", [](Props& t) -> rt::Instance& { return t.place_under<sp_water_bottle>(t.player()); },
       [](Props& t) {
         EXPECT_GE(t.splats(), 3);
         EXPECT_LE(t.splats(), 6);
         EXPECT_EQ(t.played(18), 1);
         EXPECT_EQ(t.played(28), 1);
       }},
      {"nitro", [](Props& t) -> rt::Instance& { return t.place_under<sp_nitro_can>(t.player()); },
       [](Props& t) { EXPECT_GT(t.player().timers[3], 0) << "the nitro runs"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt::Instance& prop = c.place(*this);
    const rt::InstanceId id = prop.id();
    g.h().step();
    EXPECT_EQ(w().find(id), nullptr) << "taken in its first step of contact";
    c.check(*this);
  }
}

TEST_F(Props, AWheelInMudForThreeStepsSplashesSquelchesDragsAndRecoversInSevenTenths) {
  car_tire& wheel = wheel_of(player());
  rt::Body* body = rt::body_of(wheel);
  ASSERT_TRUE(body);
  const double own = wheel.initial_ang_damp;
  ASSERT_NEAR(body->angular_damping(), own, own * 1e-6);
  auto& mud = w().create<sp_mud>(wheel.x, wheel.y, 0);
  const int splats_before = splats();
  g.h().step(3);
  EXPECT_GE(splats() - splats_before, 9);
  EXPECT_LE(splats() - splats_before, 18);
  EXPECT_EQ(played(sp_mud::kSound), 3);
  EXPECT_NEAR(body->angular_damping(), own * 20 * 20 * 20, own * 1e-2);
  mud.destroy();
  const int recover = static_cast<int>(std::lround(w().fps() * sp_mud::kDragSeconds));
  g.h().step(recover - 1);
  EXPECT_GT(body->angular_damping(), own) << "still dragging a step before the 0.7 s";
  g.h().step(2);
  EXPECT_NEAR(body->angular_damping(), own, own * 1e-6);
}

TEST_F(Props, AnOpponentDrivesThroughCoinsCansAndMudLeavingThem) {
  race_car& other = opponent();
  const long long money_before = money();
  const double damping_before = rt::body_of(wheel_of(other))->angular_damping();
  const rt::Ref<rt::Instance> coin(&place_under<sp_coin>(other));
  const rt::Ref<rt::Instance> can(&place_under<sp_nitro_can>(other));
  const rt::Ref<rt::Instance> mud(&w().create<sp_mud>(wheel_of(other).x, wheel_of(other).y, 0));
  g.h().step(5);
  EXPECT_TRUE(coin && can && mud);
  EXPECT_EQ(money(), money_before);
  EXPECT_EQ(played(sp_coin::kSound) + played(sp_mud::kSound), 0);
  EXPECT_EQ(rt::body_of(wheel_of(other))->angular_damping(), damping_before);
  EXPECT_LE(other.timers[3], 0) << "no nitro";
}

// A box away from the cars, set up from its record and broken by hand.
sp_box& broken_box(Props& t, const char* picture, double angle = 0) {
  auto& box = t.w().create<sp_box>(t.player().x + 3000, t.player().y - 400, 0);
  box.data = {{"sprite", picture}, {"angle", angle}};
  t.g.h().step();
  box.collide();
  return box;
}

TEST_F(Props, ABoxBreaksIntoThePiecesOfItsPicture) {
  const struct {
    const char* picture;
    std::size_t pieces;
  } cases[] = {{"spr_box_toy", 19}, {"spr_box_gift", 13}, {"spr_box_wood", 14}, {"spr_coin", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    for (auto* p : w().all<phy_particle>()) p->destroy();
    const int sounds = played(sp_box::kSound);
    broken_box(*this, c.picture);
    g.h().step();
    EXPECT_EQ(w().all<phy_particle>().size(), c.pieces);
    EXPECT_EQ(played(sp_box::kSound), sounds + 1);
    EXPECT_TRUE(w().all<sp_box>().empty());
  }
}

TEST_F(Props, ATurnedBoxLaysItsPiecesOutTurnedWithIt) {
  const double bx = player().x + 3000, by = player().y - 400;
  broken_box(*this, "spr_box_gift", 90);
  // The piece at (0, 0) stays at the centre; (12, -26) turned a quarter counter-clockwise on
  // screen lands at (-26, -12).
  bool centre = false, turned = false;
  for (auto* p : w().all<phy_particle>()) {
    if (p->sprite_index == frame::sprite_named(w(), "spr_debris_16")) centre = std::hypot(p->x - bx, p->y - by) < 3;
    if (p->sprite_index == frame::sprite_named(w(), "spr_debris_163")) turned = std::hypot(p->x - (bx - 26), p->y - (by - 12)) < 3;
  }
  EXPECT_TRUE(centre);
  EXPECT_TRUE(turned);
}

TEST_F(Props, DebrisPassesThroughTheCarAndTheRoadAndIsGoneAfterTwoSecondsAndAHundredSteps) {
  race_car& car = player();
  g.h().step(60);  // settled on the road
  const double car_x = car.x, car_y = car.y;
  const double ground_y = car.y + 200;
  for (int i = 0; i < 20; ++i) phy_particle::launch(w(), 16, car.x, car.y, 0, 0.1, 0);
  const int whole = 2 * w().fps();
  g.h().step(whole - 1);
  EXPECT_NEAR(car.x, car_x, 2) << "the pieces do not push the car";
  EXPECT_NEAR(car.y, car_y, 2);
  for (auto* p : w().all<phy_particle>()) {
    EXPECT_DOUBLE_EQ(p->image_alpha, 1);
    EXPECT_GT(p->y, ground_y) << "fallen through the road";
  }
  g.h().step(98);
  EXPECT_EQ(w().all<phy_particle>().size(), 20u) << "still fading";
  g.h().step(3);
  EXPECT_TRUE(w().all<phy_particle>().empty());
}

// A whole race with the pedal held: the player meets the track's props on the way to the line.
TEST(PropsRace, WithThePedalHeldThePlayerTakesTheTracksPropsOnTheWayToTheFinish) {
  RaceHarness g;
  frame::ImageInfo pedal_picture = support::FakePlatform::box(170, 260);
  pedal_picture.xorig = 0;
  pedal_picture.yorig = 260;
  g.platform().sizes["spr_pedal"] = pedal_picture;
  bind_race_cars(g.world());
  g.enter_race(0, 2);
  g.h().step(2);
  rt::World& w = g.world();
  const std::size_t coins = w.all<sp_coin>().size(), bottles = w.all<sp_water_bottle>().size(),
                    muds = w.all<sp_mud>().size(), cans = w.all<sp_nitro_can>().size();
  const auto box = w.first<pedal>()->mask_box();
  ASSERT_TRUE(box);
  g.h().press(0, (box->left + box->right) / 2, (box->top + box->bottom) / 2);
  const rt::Ref<sp_finish> line(w.first<sp_finish>());
  ASSERT_TRUE(g.h().step_until([&] { return !line || line->active == 0; }, 3 * 60 * w.fps()));
  const PropTally& t = w.state<PropTally>();
  std::printf("summer_2: coins %d of %zu, bottles %d of %zu, nitro %d of %zu, mud steps %d (%zu patches), splats %d\n",
              t.coins, coins, t.bottles, bottles, t.nitros, cans, t.mud_steps, muds, t.splats);
  EXPECT_GT(coins, 0u);
  EXPECT_GT(t.coins, 0);
  EXPECT_EQ(w.all<sp_coin>().size(), coins - static_cast<std::size_t>(t.coins));
  EXPECT_EQ(w.all<sp_water_bottle>().size(), bottles - static_cast<std::size_t>(t.bottles));
}

}  // namespace
}  // namespace race::test
