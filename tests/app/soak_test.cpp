// The whole game under a child's random hands: every registered room in turn, random taps,
// drags, a second finger, keys and the back key, with a fixed seed. It must not crash, and the
// heap must not grow from one round of the rooms to the next.
//
// The default run is short. The long one (see scripts/soak.sh):
//   HILLHOP_SOAK_FRAMES=100000 ASAN_OPTIONS=detect_leaks=1 build-asan/tests/app/soak_tests
// soak_drawn_tests (drawn.Soak.* in the suite) plays a shorter run on the real renderer; so
// does HILLHOP_SOAK_DRAWN=1 with this one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "frame/screens/room_goto.h"
#include "frame/screens/room_numbers.h"
#include "frame/screens/swap_room.h"
#include "frame/screens/transition_kinds.h"
#include "runtime/core/Keys.h"
#include "support/GameHarness.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace app::test {
namespace {

constexpr int kShortFrames = 10000, kShortFramesDrawn = 6000;
constexpr int kDwell = 200;  // frames in a room before the soak moves on to the next
constexpr std::uint64_t kSeed = 20261227;
constexpr double kMiB = 1024 * 1024;

// Bytes the program holds on its heap now (the sanitizer's count when it owns the heap).
double live_heap() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
  const struct mallinfo2 m = mallinfo2();
  return static_cast<double>(m.uordblks + m.hblkhd);
#endif
}

// A line of /proc/self/status in MiB ("VmRSS", "VmHWM").
double status_mib(const std::string& key) {
  std::ifstream in("/proc/self/status");
  std::string k;
  double kb = 0;
  while (in >> k) {
    if (k == key + ":") {
      in >> kb;
      return kb / 1024;
    }
    in.ignore(1 << 10, '\n');
  }
  return 0;
}

// On the real renderer in a small window, so that pictures loaded and freed at every screen
// change count too (slower: a few milliseconds a frame): the drawn build of this test, or
// HILLHOP_SOAK_DRAWN=1.
bool drawn() {
#ifdef HILLHOP_SOAK_DRAWN_BUILD
  return true;
#else
  return std::getenv("HILLHOP_SOAK_DRAWN") != nullptr;
#endif
}

// Bytes of heap a round may add after the first. Drawn, the pictures' pixels are on the heap
// too, and one page of the shared picture atlas is 16 MiB: a round that keeps one more fails.
double growth_limit() { return drawn() ? 4 * kMiB : 1 * kMiB; }

int frames_wanted() {
  const char* env = std::getenv("HILLHOP_SOAK_FRAMES");
  return env ? std::max(1, std::atoi(env)) : drawn() ? kShortFramesDrawn : kShortFrames;
}

// The software renderer of a machine without a graphics card draws on threads of its own,
// and what it holds on the heap then differs by tens of MiB from run to run. Drawing on the
// calling thread alone it holds the same every time, so only the game's heap moves the rounds.
void draw_on_this_thread() { setenv("LP_NUM_THREADS", "0", 0); }

// The game booted headless as a player starts it, waiting in the menu.
std::unique_ptr<support::GameHarness> boot() {
  if (drawn()) draw_on_this_thread();
  support::GameOptions o;
  o.built_data = true;
  o.physics = true;
  o.graphics = drawn();
  o.window_width = drawn() ? 320 : 1024;
  o.window_height = drawn() ? 180 : 575;
  o.first_room = frame::room::start_room;
  auto game = std::make_unique<support::GameHarness>(o);
  game->h().step_until([&] { return game->world().room() == frame::room::menu; }, 600);
  return game;
}

// Every room a screen change can enter: all that are registered, but the start room (only the
// launch enters it) and the transit room (every screen change passes through it).
std::vector<int> playable_rooms(rt::World& world) {
  std::vector<int> rooms;
  for (int id = 0; id < 256; ++id)
    if (world.room_def(id) && id != frame::room::start_room && id != frame::room::free_res_room)
      rooms.push_back(id);
  return rooms;
}

class Hands {
 public:
  explicit Hands(std::uint64_t seed) : rng_(seed) {}

  // One frame's worth of a child: mostly nothing, now and then a tap, a drag, a key.
  void act(rt::Harness& h) {
    const double w = h.world().view().gui_w, hgt = h.world().view().gui_h;
    auto point = [&](double& x, double& y) {
      x = uniform(0, w);
      y = uniform(0, hgt);
    };
    if (held_) {
      if (chance(0.3)) point(x_, y_), h.move(0, x_, y_);
      if (chance(0.08)) held_ = false, h.release(0, x_, y_);
    } else if (chance(0.05)) {
      point(x_, y_);
      h.press(0, x_, y_);
      held_ = true;
    }
    if (chance(0.01)) {
      double x, y;
      point(x, y);
      h.tap(1, x, y);
    }
    if (chance(0.004)) h.back_key();
    if (chance(0.006)) h.key_tap(keys_[static_cast<std::size_t>(uniform(0, keys_.size() - 0.01))]);
  }
  void let_go(rt::Harness& h) {
    if (held_) h.release(0, x_, y_);
    held_ = false;
  }

 private:
  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }

  std::mt19937_64 rng_;
  bool held_ = false;
  double x_ = 0, y_ = 0;
  // The keys the game answers to, on the desktop and in its developer builds.
  const std::vector<int> keys_ = {'F', 'R', 'M', 'P', 'I', '1', '2', '5', rt::key::space, rt::key::enter,
                                  rt::key::escape, rt::key::tab, rt::key::home, rt::key::end, rt::key::page_up,
                                  rt::key::page_down, rt::key::left, rt::key::right, rt::key::numpad(2),
                                  rt::key::numpad(4), rt::key::numpad(6), rt::key::numpad(7), rt::key::numpad(8)};
};

// The stand-in renderer records every draw and sound for the tests that ask; over a long run
// that record is all the memory there is, so the soak drops it each frame.
void forget_recordings(support::FakePlatform& p) {
  p.forget_recordings();
  std::erase_if(p.images, [](const auto& e) { return !e.second.alive; });
}

// The heap as each round of the rooms begins: taken once the round's first room is entered and
// its screen change is over, before the hands touch anything there.
class RoundMeter {
 public:
  explicit RoundMeter(int first_room) : first_room_(first_room) {}
  void round_begins() { waiting_ = true; }
  // True while the soak holds still for the reading.
  bool waiting(rt::World& world) {
    if (!waiting_) return false;
    const bool arrived = world.room() == first_room_ && !world.exists<frame::swap_room>();
    if (!arrived && ++waited_ < kPatience) return true;
    if (arrived) heaps.push_back(live_heap());
    waiting_ = false;
    waited_ = 0;
    return false;
  }
  std::vector<double> heaps;

 private:
  static constexpr int kPatience = 120;  // frames; a room that never comes is not waited for
  int first_room_;
  bool waiting_ = false;
  int waited_ = 0;
};

TEST(Soak, EveryRoomUnderRandomHandsNeitherCrashesNorGrows) {
  const int frames = frames_wanted();
  auto game = boot();
  const std::vector<int> rooms = playable_rooms(game->world());
  ASSERT_GE(rooms.size(), 6u) << "the rooms of the game are not registered";
  Hands hands(kSeed);
  RoundMeter meter(rooms.front());
  std::size_t next = 0;
  int quits = 0;
  const double rss_start = status_mib("VmRSS");
  for (int f = 0; f < frames; ++f) {
    if (game->world().ended()) {  // the exit dialog's yes: the child starts the game again
      ++quits;
      game.reset();
      game = boot();
    }
    if (f % kDwell == 0) {
      hands.let_go(game->h());
      if (next % rooms.size() == 0) meter.round_begins();
      frame::room_goto_ext(game->world(), rooms[next++ % rooms.size()], frame::kCrossFade, true);
    }
    if (!meter.waiting(game->world())) hands.act(game->h());
    game->h().step();
    forget_recordings(game->platform);
  }
  const auto& heaps = meter.heaps;
  std::printf("soak: %d frames, %zu rooms, %zu rounds, %d quits; RSS %.1f MiB at the start, %.1f at the end, peak %.1f\n",
              frames, rooms.size(), heaps.size(), quits, rss_start, status_mib("VmRSS"), status_mib("VmHWM"));
  if (heaps.size() > 1)
    std::printf("soak: the heap as a round begins: %.2f MiB in the second, %.2f in the last, %.2f at most\n",
                heaps[1] / kMiB, heaps.back() / kMiB, *std::max_element(heaps.begin() + 1, heaps.end()) / kMiB);
  // The first round fills the caches that last; from the second on the heap stays put.
  for (std::size_t i = 2; i < heaps.size(); ++i) EXPECT_LT(heaps[i] - heaps[1], growth_limit()) << "round " << i;
}

}  // namespace
}  // namespace app::test
