#include <gtest/gtest.h>

#include <string>

#include "PropWorld.h"
#include "menus/coins/coin.h"
#include "menus/common/Progress.h"
#include "race/wrecks/car_particles.h"
#include "race/wrecks/sp_car.h"
#include "race/props/phy_particle.h"

namespace race::test {
namespace {

sp_car& park(PropWorld& pw, const nlohmann::json& record, double x = 600, double y = 400) {
  auto& car = pw.world().create<sp_car>(x, y, -15);
  car.data = record;
  pw.step();  // the set-up step
  return car;
}

// A box of the car's own collision group that is no wheel, like the player's car body.
struct Crate : rt::Instance {
  void on_create() override {
    rt::FixtureDef def;
    def.set_box(40, 40);
    def.group = 1;
    rt::bind_fixture(*this, def);
  }
};

enum class Visitor { player, opponent, crate };

// Only a wheel of the player's car wrecks a parked car, and it pays once however long the car
// stays on the wreck; a wheel on the wreck stands on the ground.
TEST(ParkedCar, OnlyThePlayersWheelWrecksItAndItPaysOnce) {
  struct Case {
    Visitor who;
    nlohmann::json record;
    bool wrecks;
    int pieces;
  };
  const Case cases[] = {
      {Visitor::player, {{"sprite", "spr_orange_car_destroy_full"}}, true, 7},
      {Visitor::player, {{"sprite", "spr_purple_car_full"}}, true, 8},
      {Visitor::player, nlohmann::json::object(), true, 7},  // the orange car by default
      {Visitor::opponent, nlohmann::json::object(), false, 0},
      {Visitor::crate, nlohmann::json::object(), false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.who) << " on " << c.record.dump());
    PropWorld pw;
    sp_car& parked = park(pw, c.record);
    const long long before = menus::money(pw.world());
    race_car* car = nullptr;
    if (c.who == Visitor::crate) pw.world().create<Crate>(600, 200, -50);
    else car = &pw.spawn(0, c.who == Visitor::player ? 0 : 1, 600, 220);
    if (car) car->move_lock = false;
    pw.harness.step_until([&] { return parked.wrecked(); }, 60);
    const int pieces = pw.world().count<phy_particle>();
    pw.step(120);
    EXPECT_EQ(parked.wrecked(), c.wrecks);
    EXPECT_EQ(menus::money(pw.world()) - before, c.wrecks ? 10 : 0);
    EXPECT_EQ(pw.world().count<menus::coin>(), c.wrecks ? 1 : 0);
    EXPECT_EQ(pieces, c.pieces);
    if (c.wrecks) {
      EXPECT_EQ(parked.part_emitter, -1) << "released after the smoke";
    }
    if (c.who == Visitor::player) {
      EXPECT_TRUE(car->grounded) << "standing on the wreck";
    }
    if (c.who == Visitor::opponent) {
      EXPECT_GT(car->y, 500) << "opponents drive through parked cars";
    }
  }
}

// A parked car placed at an angle keeps its wrecked shapes turned with it; its pieces start at
// unturned offsets from its position.
TEST(ParkedCar, AngledWreckKeepsItsShapesTurned) {
  for (const double angle : {0.0, 30.0, -20.0}) {
    SCOPED_TRACE(angle);
    PropWorld pw;
    sp_car& parked = park(pw, {{"sprite", "spr_purple_car_full"}, {"angle", angle}});
    const double rotation = -angle;
    auto solid = [&](double lx, double ly) {
      const auto p = PropWorld::placed(parked, lx, ly, rotation);
      return PropWorld::solid_at(parked, p.x, p.y);
    };
    EXPECT_TRUE(solid(0, -20)) << "the intact roof";
    parked.wreck();
    EXPECT_NEAR(rt::body_of(parked)->rotation(), rotation, 1e-4);
    EXPECT_FALSE(solid(0, -20)) << "the roof has gone";
    EXPECT_TRUE(solid(0, 40));
    EXPECT_TRUE(solid(105, 55));
    EXPECT_TRUE(solid(-115, 58));
    const auto rows = get_car_particles(53);
    int i = 0;
    pw.world().each<phy_particle>([&](phy_particle& piece) {
      ASSERT_LT(i, static_cast<int>(rows.size()));
      EXPECT_NEAR(piece.x, parked.x + rows[i].dx, 0.01);
      EXPECT_NEAR(piece.y, parked.y + rows[i].dy, 0.01);
      EXPECT_EQ(piece.depth, parked.depth - 1);
      ++i;
    });
    EXPECT_EQ(i, 8);
    parked.wreck();  // a second time changes nothing
    EXPECT_EQ(pw.world().count<phy_particle>(), 8);
  }
}

// The emitter is released at the room's end even when the race's particle system went first.
TEST(ParkedCar, EndsQuietlyAfterTheParticleSystem) {
  PropWorld pw(true);
  sp_car& parked = park(pw, nlohmann::json::object());
  ASSERT_GE(parked.part_emitter, 0);
  rt::Particles::of(pw.world())->destroy_system(pw.race().ps);
  parked.destroy();
  pw.step();
  EXPECT_EQ(pw.world().count<sp_car>(), 0);
}

// The smoke bursts from the car's own emitter, which goes at once.
TEST(ParkedCar, WreckPuffsSmokeAndReleasesItsEmitter) {
  PropWorld pw(true);
  sp_car& parked = park(pw, nlohmann::json::object());
  auto* particles = rt::Particles::of(pw.world());
  const int emitter = parked.part_emitter;
  ASSERT_TRUE(particles->emitter_exists(pw.race().ps, emitter));
  parked.wreck();
  EXPECT_FALSE(particles->emitter_exists(pw.race().ps, emitter));
  EXPECT_EQ(particles->count(pw.race().ps), 80);
}

// Debris is gone about 2 s and 100 steps after the wreck.
TEST(ParkedCar, DebrisFadesAway) {
  PropWorld pw;
  sp_car& parked = park(pw, nlohmann::json::object());
  parked.wreck();
  pw.step(2 * 60 + 90);
  EXPECT_GT(pw.world().count<phy_particle>(), 0);
  pw.step(20);
  EXPECT_EQ(pw.world().count<phy_particle>(), 0);
}

}  // namespace
}  // namespace race::test
