// The real race room with the real cars on every built track, driven as a child drives it: the
// pedal held from the countdown on, nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "frame/screens/rooms.h"
#include "frame/startup/set_prefs.h"
#include "race/car/race_car.h"
#include "race/hud/pedal.h"
#include "race/level/bind_race_cars.h"
#include "race/level/sp_finish.h"
#include "race/RaceHarness.h"
#include "runtime/core/Ref.h"

namespace race::test {
namespace {

using nlohmann::json;

constexpr int kFps = 60;
constexpr int kLimit = 3 * 60 * kFps;  // three minutes of game time

// The pedal's picture as the art has it: 170 x 260, standing on its bottom-left corner.
frame::ImageInfo pedal_picture() {
  frame::ImageInfo i = support::FakePlatform::box(170, 260);
  i.xorig = 0;
  i.yorig = 260;
  return i;
}

// The car whose body and wheels weigh the most, from the records as loaded.
int heaviest_car(const json& cars) {
  int best = 0;
  double best_mass = 0;
  for (int c = 0; c < static_cast<int>(cars.size()); ++c) {
    const json& shape = cars[c]["fixture"]["shape"];
    double area = 0;
    for (std::size_t j = 0; j < shape.size(); ++j) {
      const json& a = shape[j];
      const json& b = shape[(j + 1) % shape.size()];
      area += a[0].get<double>() * b[1].get<double>() - b[0].get<double>() * a[1].get<double>();
    }
    double mass = std::fabs(area) / 2 * cars[c]["fixture"]["density"].get<double>();
    for (const json& w : cars[c]["whells"])
      mass += M_PI * std::pow(w["radius"].get<double>(), 2) * w["density"].get<double>();
    if (mass > best_mass) best_mass = mass, best = c;
  }
  return best;
}

struct Outcome {
  bool finished = false;      // the player's car crossed the line
  bool left = false;          // the room change to the balloons followed
  bool player_first = false;  // both opponents were still short of the line then
  double seconds = 0;
  double stopped_at = 0;
  double least_camera_x = 1e9, cam_clamp_x = 0;
  double lead = 1e9;  // how far the nearer opponent was short of the line then
};

Outcome drive(int season, int map, int car) {
  RaceHarness g;
  g.platform().sizes["spr_pedal"] = pedal_picture();
  bind_race_cars(g.world());  // the harness's links are the game's own: the real cars
  g.enter_race(season, map, car);
  g.h().step(2);  // the countdown shows
  const auto* gas = g.world().first<pedal>();
  const auto box = gas->mask_box();
  g.h().press(0, (box->left + box->right) / 2, (box->top + box->bottom) / 2);
  Outcome out;
  out.cam_clamp_x = race_car::player_car(g.world())->cam_clamp_x;
  // The line goes with the race room, so it is held by reference.
  const rt::Ref<sp_finish> line(g.world().first<sp_finish>());
  for (int f = 0; f < kLimit && !out.left; ++f) {
    g.h().step();
    out.left = g.frame_state().room_next_ == frame::room::balloons;
    if (!line) break;
    if (!out.finished && line->active == 0) {
      out.finished = true;
      out.player_first = true;
      g.world().each<race_car>([&](race_car& c) {
        if (!c.AI) return;
        if (c.x >= line->x) out.player_first = false;
        out.lead = std::min(out.lead, line->x - c.x);
      });
    }
    if (line->active) out.least_camera_x = std::min(out.least_camera_x, g.world().view().camera_x);
    out.seconds = f / double(kFps);
  }
  if (auto* p = race_car::player_car(g.world())) out.stopped_at = p->x;
  return out;
}

std::vector<std::string> track_names() {
  std::vector<std::string> names;
  for (const char* season : {"summer", "winter", "autumn"})
    for (int n = 0; n < 8; ++n) names.push_back(std::string(season) + "_" + std::to_string(n));
  return names;
}

class RaceDrive : public ::testing::TestWithParam<std::string> {
 protected:
  int season() const { return GetParam()[0] == 's' ? 0 : GetParam()[0] == 'w' ? 1 : 2; }
  int map() const { return std::stoi(GetParam().substr(GetParam().find('_') + 1)); }
};

TEST_P(RaceDrive, TheStarterAndTheHeaviestCarFinishWithThePedalHeld) {
  RaceHarness probe;
  const int heavy = heaviest_car(probe.frame_state().cars_list);
  for (int car : {0, heavy}) {
    const Outcome o = drive(season(), map(), car);
    EXPECT_TRUE(o.finished) << GetParam() << ": car " << car << " stopped at x " << o.stopped_at;
    EXPECT_TRUE(o.left) << GetParam() << ": car " << car << " no room change within three minutes";
    EXPECT_GE(o.least_camera_x, o.cam_clamp_x) << GetParam() << ": the view showed what lies left of the wall";
    if (season() == 0) {
      EXPECT_TRUE(o.player_first) << GetParam() << ": car " << car << " was overtaken to the line";
    }
    std::printf("%s car %d: %.1f s, %s by %.0f px\n", GetParam().c_str(), car, o.seconds,
                o.player_first ? "first" : "beaten", o.lead);
  }
}

INSTANTIATE_TEST_SUITE_P(Tracks, RaceDrive, ::testing::ValuesIn(track_names()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace race::test
