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
#include "menus/coins/money_counter.h"
#include "race/hint/hnd.h"
#include "race/hud/btn_horn.h"
#include "race/hud/btn_jump.h"
#include "race/hud/btn_pause.h"
#include "race/hud/countdown.h"
#include "race/hud/road_progress_bar.h"
#include "race/props/sp_barrel.h"
#include "race/props/sp_box.h"
#include "race/props/sp_coin.h"
#include "race/props/sp_mud.h"
#include "race/props/sp_nitro_can.h"
#include "race/props/sp_water_bottle.h"
#include "race/splats/blobs_on_screen.h"
#include "race/springboards/springboard.h"
#include "race/terrain/MapObjectTypes.h"
#include "race/wrecks/sp_car.h"
#include "runtime/core/Ref.h"

namespace race::test {
namespace {

// Puts props where the player's or an opponent's car stands, steps the real race room and checks
// what is left behind: money, recorded sounds, the PropTally counts, wheel damping and debris. The
// constructor stops with the cars still locked at the start, so contact comes from where a prop is
// placed and not from driving. Boxes and barrels take their data in their first step, so it is
// filled in between creating and stepping; some are then broken by calling collide() out of the
// cars' reach. The last test uses a harness of its own for two whole races.
class Props : public ::testing::Test {
 public:
  Props() {
    bind_race_cars(g.world());
    g.enter_race(0, 0);
    g.h().step(3);  // the cars stand at the start, locked and braked
  }
  rt::World& w() { return g.world(); }
  race_car& player() { return *race_car::player_car(w()); }
  // The first car flagged AI in the world's order. each() has no early way out here, so the check
  // on found is what keeps the first and not the last.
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
    // Body and wheel then meet the prop in the same step, which is the case where it could be
    // taken twice.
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
    // Kept apart because the step destroys the prop and leaves the reference dangling; find()
    // gives null for an id no longer in the world.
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
  // The bounds come to 3 to 6 splats for each of the three steps, and the sound plays once a step.
  EXPECT_GE(splats() - splats_before, 9);
  EXPECT_LE(splats() - splats_before, 18);
  EXPECT_EQ(played(sp_mud::kSound), 3);
  // Each step multiplies the damping by 20 on top of the last, which makes 8000 times the wheel's
  // own after three.
  EXPECT_NEAR(body->angular_damping(), own * 20 * 20 * 20, own * 1e-2);
  mud.destroy();
  // At 60 frames a second and 0.7 s this is 42 frames. The mud is destroyed first, as a wheel
  // still in it would be slowed again. After 41 frames the drag must still hold, and after 43 it
  // must be gone.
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
  // A Ref turns false when its instance is destroyed, so the three can be tested after the steps
  // without touching a dead object.
  const rt::Ref<rt::Instance> coin(&place_under<sp_coin>(other));
  const rt::Ref<rt::Instance> can(&place_under<sp_nitro_can>(other));
  const rt::Ref<rt::Instance> mud(&w().create<sp_mud>(wheel_of(other).x, wheel_of(other).y, 0));
  g.h().step(5);
  EXPECT_TRUE(coin && can && mud);
  EXPECT_EQ(money(), money_before);
  EXPECT_EQ(played(sp_coin::kSound) + played(sp_mud::kSound), 0);
  // Compared exactly and not nearly: the mud must not have touched this wheel's damping at all.
  EXPECT_EQ(rt::body_of(wheel_of(other))->angular_damping(), damping_before);
  EXPECT_LE(other.timers[3], 0) << "no nitro";
}

// A barrel as a map would place it, through the loader's type table: set up from its record,
// then broken into one broken barrel of its colour, turned as the barrel stood.
TEST_F(Props, ABarrelFromTheTypeTableBreaksIntoOnePieceOfItsColour) {
  const struct {
    const char* picture;
    const char* piece;
  } cases[] = {{"spr_blue_barrel_full", "spr_debris_132"},
               {"spr_pink_barrel_full", "spr_debris_128"},
               {"spr_purple_barrel_full", "spr_debris_111"}};
  const auto& make = w().state<MapObjectTypes>().by_name.at("obj_sp_barrel");
  int broken = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    // Debris of the barrel before could still be in the room and would spoil the count of one
    // piece below.
    for (auto* p : w().all<phy_particle>()) p->destroy();
    auto& barrel = dynamic_cast<sp_barrel&>(make(w(), player().x + 3000, player().y - 400, 0));
    barrel.data = {{"sprite", c.picture}, {"angle", 30}};
    g.h().step();
    EXPECT_EQ(barrel.sprite_index, frame::sprite_named(w(), c.picture));
    const double rotation = rt::body_of(barrel)->rotation();
    // The record's angle runs counter-clockwise and the body's rotation clockwise, so 30 becomes
    // -30; a degree is left for what the body turns in its first step.
    EXPECT_NEAR(rotation, -30, 1);
    barrel.collide();
    // A second hit on the same barrel must change nothing: there is still one piece, one sound and
    // one more in the tally.
    barrel.collide();
    const auto pieces = w().all<phy_particle>();
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0]->sprite_index, frame::sprite_named(w(), c.piece));
    EXPECT_NEAR(rt::body_of(*pieces[0])->rotation(), rotation, 1e-6);
    EXPECT_EQ(played(sp_barrel::kSound), ++broken);
    EXPECT_EQ(w().state<PropTally>().barrels, broken);
  }
  // And where the player's car stands, the car knocks it over in the step it is set up.
  auto& barrel = make(w(), (wheel_of(player()).x + player().x) / 2, (wheel_of(player()).y + player().y) / 2, 0);
  barrel.data = {{"sprite", "spr_pink_barrel_full"}};
  const rt::InstanceId id = barrel.id();
  g.h().step(2);
  EXPECT_EQ(w().find(id), nullptr);
  EXPECT_EQ(played(sp_barrel::kSound), broken + 1);
}

// Mud on the screen never hides the controls: every heads-up piece draws after every splat.
TEST_F(Props, TheHeadsUpDisplayDrawsOverTheSplats) {
  g.h().step(3 * w().fps());  // the pedal's hint hand is out
  ASSERT_NE(w().first<hnd>(), nullptr);
  for (int i = 0; i < 5; ++i) w().create<blobs_on_screen>(0, 0, blobs_on_screen::kDepth);
  const auto is_hud = [](const rt::Instance* i) {
    return dynamic_cast<const pedal*>(i) || dynamic_cast<const btn_jump*>(i) || dynamic_cast<const btn_horn*>(i) ||
           dynamic_cast<const btn_pause*>(i) || dynamic_cast<const countdown*>(i) ||
           dynamic_cast<const road_progress_bar*>(i) || dynamic_cast<const menus::money_counter*>(i) ||
           dynamic_cast<const hnd*>(i);
  };
  const auto& order = w().draw_order();
  // These starting values satisfy the last comparison, so with no splat or no control found it
  // could pass by itself; the two counts checked before it rule that out.
  std::size_t last_splat = 0, first_hud = order.size(), huds = 0, splats = 0;
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (dynamic_cast<const blobs_on_screen*>(order[i])) last_splat = i, ++splats;
    if (is_hud(order[i])) first_hud = std::min(first_hud, i), ++huds;
  }
  EXPECT_EQ(splats, 5u);
  EXPECT_GE(huds, 7u) << "pause, coins, pedal, jump, horn, progress bar, hand";
  EXPECT_LT(last_splat, first_hud);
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
  // The last case is a picture that has no pieces: the box still breaks, sounds and goes, but
  // leaves nothing behind.
  const struct {
    const char* picture;
    std::size_t pieces;
  } cases[] = {{"spr_box_toy", 19}, {"spr_box_gift", 13}, {"spr_box_wood", 14}, {"spr_coin", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    for (auto* p : w().all<phy_particle>()) p->destroy();
    const int sounds = played(sp_box::kSound);
    broken_box(*this, c.picture);
    // The broken box is out of the room after this step. The check for no boxes at all also relies
    // on this track having none of its own.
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
  // Read straight after collide(), before a step lets the pieces fly off, so 3 px is margin
  // enough.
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
  // Twenty pieces start inside the car's body: if they were solid to it, they would push it out of
  // place.
  for (int i = 0; i < 20; ++i) phy_particle::launch(w(), 16, car.x, car.y, 0, 0.1, 0);
  const int whole = 2 * w().fps();
  g.h().step(whole - 1);
  EXPECT_NEAR(car.x, car_x, 2) << "the pieces do not push the car";
  EXPECT_NEAR(car.y, car_y, 2);
  for (auto* p : w().all<phy_particle>()) {
    EXPECT_DOUBLE_EQ(p->image_alpha, 1);
    EXPECT_GT(p->y, ground_y) << "fallen through the road";
  }
  // At 60 frames a second, 119 steps have run and the pieces are still opaque. These 98 make 217,
  // within the 120 and 100 that a piece lives; three more reach 220, when all must be gone.
  g.h().step(98);
  EXPECT_EQ(w().all<phy_particle>().size(), 20u) << "still fading";
  g.h().step(3);
  EXPECT_TRUE(w().all<phy_particle>().empty());
}

// Whole races with the pedal held on a track with every kind of prop: the player meets them on
// the way to the line, and the second race counts only its own.
TEST(PropsRace, WithThePedalHeldThePlayerTakesTheTracksPropsOnTheWayToTheFinish) {
  // The Props fixture enters a race in its constructor, but here the pedal's size has to be set
  // before the first race, so the harness is built by hand.
  RaceHarness g;
  frame::ImageInfo pedal_picture = support::FakePlatform::box(170, 260);
  pedal_picture.xorig = 0;
  pedal_picture.yorig = 260;
  g.platform().sizes["spr_pedal"] = pedal_picture;
  bind_race_cars(g.world());
  rt::World& w = g.world();
  for (int race = 1; race <= 2; ++race) {
    SCOPED_TRACE(race);
    g.enter_race(0, 2);
    g.h().step(2);
    EXPECT_EQ(w.state<PropTally>().summary(), PropTally{}.summary()) << "a new race counts from nothing";
    const std::size_t coins = w.all<sp_coin>().size(), bottles = w.all<sp_water_bottle>().size(),
                      muds = w.all<sp_mud>().size(), cans = w.all<sp_nitro_can>().size(),
                      parked = w.all<sp_car>().size(), boards = w.all<springboard>().size();
    ASSERT_TRUE(coins && bottles && muds && cans && parked && boards) << "every kind of prop on the track";
    const auto box = w.first<pedal>()->mask_box();
    ASSERT_TRUE(box);
    const double px = (box->left + box->right) / 2, py = (box->top + box->bottom) / 2;
    g.h().press(0, px, py);
    // The finish may be destroyed before its active flag is seen at 0, so the race counts as over
    // in either case; three minutes of game time is the limit.
    const rt::Ref<sp_finish> line(w.first<sp_finish>());
    ASSERT_TRUE(g.h().step_until([&] { return !line || line->active == 0; }, 3 * 60 * w.fps()));
    g.h().release(0, px, py);
    const PropTally& t = w.state<PropTally>();
    std::printf("summer_2, race %d: coins %d of %zu, bottles burst %d of %zu, nitro %d of %zu, mud steps %d (%zu "
                "patches), cars wrecked %d of %zu, springboards used %d of %zu, splats %d\n",
                race, t.coins, coins, t.bottles, bottles, t.nitros, cans, t.mud_steps, muds, t.wrecks, parked,
                t.springboards, boards, t.splats);
    EXPECT_GT(t.coins, 0);
    // The room's count and the tally have to balance: with 40 coins at the start and 12 taken, 28
    // remain. A prop counted twice, or gone without being counted, breaks the sum.
    EXPECT_EQ(w.all<sp_coin>().size(), coins - static_cast<std::size_t>(t.coins));
    EXPECT_EQ(w.all<sp_water_bottle>().size(), bottles - static_cast<std::size_t>(t.bottles));
    EXPECT_EQ(w.all<sp_nitro_can>().size(), cans - static_cast<std::size_t>(t.nitros));
    int wrecked = 0;
    // A wrecked car stays in the room, so the number of cars does not fall and the flag is counted
    // instead.
    for (const sp_car* c : w.all<sp_car>()) wrecked += c->wrecked() ? 1 : 0;
    EXPECT_EQ(t.wrecks, wrecked);
    EXPECT_GT(t.springboards, 0);
    EXPECT_LE(t.springboards, static_cast<int>(boards));
  }
}

}  // namespace
}  // namespace race::test
