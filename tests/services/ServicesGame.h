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

// Whether the room is on screen: entered, and its transition over.
inline bool settled_in(support::GameHarness& g, int room) {
  return g.world().room() == room && !g.world().exists<frame::swap_room>();
}

// Steps until the room is on screen.
inline bool settle_in(support::GameHarness& g, int room, int max_frames = 400) {
  return g.h().step_until([&] { return settled_in(g, room); }, max_frames);
}

// Leaves for a room the way the game's buttons do, and waits until it is on screen.
inline bool go(support::GameHarness& g, int room, int kind = frame::kCrossFade) {
  frame::room_goto_ext(g.world(), room, kind, true);
  return settle_in(g, room);
}

// The game with its built data and physics, for flows that reach the race.
inline support::GameOptions whole_game() {
  support::GameOptions o;
  o.built_data = true;
  o.physics = true;
  return o;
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
  bool settle_in(int room, int max_frames = 400) { return test::settle_in(g, room, max_frames); }
  bool go(int room, int kind = frame::kCrossFade) { return test::go(g, room, kind); }
  int seconds(double s) { return static_cast<int>(s * world().fps()); }

  support::GameHarness g;
};

}  // namespace services::test
