#include <gtest/gtest.h>

#include "frame/buttons/btnSound.h"
#include "frame/screens/room_numbers.h"
#include "frame/sound/sound.h"
#include "services/ServicesGame.h"
#include "services/host/service_host.h"
#include "support/GameHarness.h"

namespace services {
namespace {

struct MusicFlow {
  support::GameHarness g;

  // The start-up makes the host; a flow that starts further on makes its own.
  explicit MusicFlow(bool from_start = false) {
    if (from_start) {
      g.enter(frame::room::start_room);
    } else {
      g.world().create<service_host>(0, 0).persistent = true;
    }
  }
  void go(int room) { ASSERT_TRUE(test::go(g, room)); }
  bool playing() { return g.platform.sound_playing(frame::kBackgroundMusic); }
  int starts() { return g.platform.count_played(frame::kBackgroundMusic); }
  template <class Switch>
  void press() {
    auto& b = g.world().create<Switch>(0, 0);
    b.click();
    b.destroy();
  }
};

// One start of the looping music carries through screen changes and their transit room.
TEST(HostMusic, KeepsPlayingAcrossScreenChanges) {
  MusicFlow f(true);
  f.g.h().step();
  ASSERT_TRUE(f.g.world().the<service_host>());
  EXPECT_EQ(f.starts(), 0) << "the start room never starts it";
  f.go(frame::room::menu);
  ASSERT_EQ(f.starts(), 1);
  EXPECT_TRUE(f.g.platform.played.back().loop);
  EXPECT_EQ(f.g.platform.played.back().priority, 1);
  f.go(frame::room::vehicle_choose);
  f.go(frame::room::menu);
  EXPECT_TRUE(f.playing());
  EXPECT_EQ(f.starts(), 1);
  frame::sound_stop(f.g.world(), frame::kBackgroundMusic);  // it stopped, as all sound does leaving a paused race
  f.go(frame::room::vehicle_choose);
  EXPECT_TRUE(f.playing());
  EXPECT_EQ(f.starts(), 2);
}

// The music and sound switches turn it off and on, and a screen change keeps to them.
TEST(HostMusic, FollowsTheSwitches) {
  MusicFlow f;
  f.g.enter(frame::room::menu);
  ASSERT_TRUE(f.playing());
  f.press<frame::btnMusic>();
  EXPECT_FALSE(f.playing());
  f.go(frame::room::vehicle_choose);
  EXPECT_FALSE(f.playing());
  f.press<frame::btnMusic>();
  EXPECT_TRUE(f.playing());
  f.press<frame::btnSound>();
  EXPECT_FALSE(f.playing());
  f.go(frame::room::menu);
  EXPECT_FALSE(f.playing());
  f.press<frame::btnSound>();
  EXPECT_TRUE(f.playing());
  // A switch changed where no button is (a restored setting) holds at the next room start.
  f.g.state().music = 0;
  f.go(frame::room::vehicle_choose);
  EXPECT_FALSE(f.playing());
}

}  // namespace
}  // namespace services
