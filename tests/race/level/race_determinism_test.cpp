// A scripted race (fixed seed, the pedal held, jumps at fixed frames) must end in the same state
// every time and in every build: a replay, a bug report or a balance change can only be trusted
// if the same input gives the same race.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

#include "menus/common/Progress.h"
#include "race/RaceHarness.h"
#include "race/car/race_car.h"
#include "race/hud/btn_jump.h"
#include "race/hud/pedal.h"
#include "race/hud/road_progress_bar.h"
#include "race/level/bind_race_cars.h"
#include "race/props/PropTally.h"

namespace race::test {
namespace {

// The state the scripted race below ends in. A change of the race's behaviour that is meant
// (physics, cars, tracks, props) changes it: run this test, check that the race still plays as
// it should, and put the new value it prints here.
constexpr std::uint64_t kExpectedHash = 0xa718479108e340d2;

constexpr int kSeason = 0, kMap = 1, kCar = 0;
constexpr int kFrames = 15 * 60;
constexpr int kJumpFrames[] = {240, 420, 600, 780};

// FNV-1a over the exact bits: the least change of any value shows.
struct StateHash {
  std::uint64_t value = 0xcbf29ce484222325ull;
  std::string text;
  void add(const char* name, double v) {
    const auto bits = std::bit_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i) value = (value ^ ((bits >> (8 * i)) & 0xff)) * 0x100000001b3ull;
    char line[96];
    std::snprintf(line, sizeof line, "  %s = %.17g\n", name, v);
    text += line;
  }
};

frame::ImageInfo pedal_picture() {
  frame::ImageInfo i = support::FakePlatform::box(170, 260);
  i.xorig = 0;
  i.yorig = 260;
  return i;
}

std::pair<double, double> centre(const frame::mtObj& button) {
  const auto box = button.mask_box();
  return {(box->left + box->right) / 2, (box->top + box->bottom) / 2};
}

StateHash scripted_race() {
  RaceHarness g;
  g.platform().sizes["spr_pedal"] = pedal_picture();
  g.platform().sizes["spr_btn_jump"] = support::FakePlatform::box(150, 150);
  bind_race_cars(g.world());
  g.enter_race(kSeason, kMap, kCar);
  g.h().step(2);
  const auto [gas_x, gas_y] = centre(*g.world().first<pedal>());
  const auto [jump_x, jump_y] = centre(*g.world().first<btn_jump>());
  g.h().press(0, gas_x, gas_y);
  for (int f = 0; f < kFrames; ++f) {
    for (int jump : kJumpFrames)
      if (f == jump) g.h().tap(1, jump_x, jump_y);
    g.h().step();
  }
  StateHash h;
  int n = 0;
  g.world().each<race_car>([&](race_car& c) {
    const std::string car = "car " + std::to_string(n++);
    h.add((car + " x").c_str(), c.x);
    h.add((car + " y").c_str(), c.y);
    h.add((car + " angle").c_str(), c.image_angle);
  });
  h.add("cars", n);
  h.add("money", static_cast<double>(menus::money(g.world())));
  h.add("coins taken", g.world().state<PropTally>().coins);
  const auto* bar = g.world().first<road_progress_bar>();
  h.add("progress", bar ? bar->progress_percent() : -1);
  return h;
}

TEST(RaceDeterminism, AScriptedRaceEndsInTheSameStateEveryTime) {
  const StateHash first = scripted_race();
  const StateHash again = scripted_race();
  EXPECT_EQ(first.value, again.value) << "two runs in one process differ:\n"
                                      << first.text << "then\n"
                                      << again.text;
  char got[32];
  std::snprintf(got, sizeof got, "0x%016llx", static_cast<unsigned long long>(first.value));
  EXPECT_EQ(first.value, kExpectedHash)
      << "The scripted race ended in state hash " << got << ":\n"
      << first.text
      << "If the race was meant to change, set kExpectedHash in tests/race/level/race_determinism_test.cpp to "
      << got << "; otherwise something made the race play differently.";
}

}  // namespace
}  // namespace race::test
