#pragma once
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "frame/screens/room_goto.h"
#include "frame/screens/room_numbers.h"
#include "frame/screens/swap_room.h"
#include "frame/screens/transition_kinds.h"
#include "platform/analytics_sdk.h"
#include "platform/sdk_script.h"
#include "support/GameHarness.h"

namespace services::test {

// The analytics file's events as "name" or "name json", oldest first.
inline std::vector<std::string> analytics_events(support::GameHarness& g) {
  std::vector<std::string> out;
  std::ifstream in(g.h().save_dir() / sdk::kAnalyticsFile);
  for (std::string line; std::getline(in, line);) {
    auto e = nlohmann::json::parse(line);
    std::string event = e["event"].get<std::string>();
    if (e.contains("json")) event.append(" ").append(e["json"].get<std::string>());
    out.push_back(std::move(event));
  }
  return out;
}

// The whole game, its phone-service stand-ins answering as on a player's machine, started in
// the start room and stepped by hand.
class ServicesGame {
 public:
  explicit ServicesGame(support::GameOptions o = {}) : g(std::move(o)) {
    sdk::sdk_script(g.world()).answers = true;
  }
  void start() { g.enter(frame::room::start_room); }

  rt::World& world() { return g.world(); }
  sdk::SdkScript& sdk() { return sdk::sdk_script(world()); }
  std::vector<std::string> events() { return analytics_events(g); }

  // Steps until the room is entered and its transition is over.
  bool settle_in(int room, int max_frames = 400) {
    bool in = g.h().step_until([&] { return world().room() == room && !world().exists<frame::swap_room>(); },
                               max_frames);
    return in;
  }
  // Leaves for a room the way the game's buttons do, and waits until it is on screen.
  bool go(int room, int kind = frame::kCrossFade) {
    frame::room_goto_ext(world(), room, kind, true);
    return settle_in(room);
  }
  int seconds(double s) { return static_cast<int>(s * world().fps()); }

  support::GameHarness g;
};

}  // namespace services::test
