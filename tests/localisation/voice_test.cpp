#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "frame/screens/room_numbers.h"
#include "frame/sound/sound.h"
#include "localisation/voice/fsnd.h"
#include "localisation/voice/voice_clip.h"
#include "runtime/audio/Audio.h"
#include "runtime/audio/AudioSetup.h"
#include "support/GameHarness.h"

namespace localisation {
namespace {

// Whoever created the clip: the user events it got, with the frame each came in.
struct Creator : rt::Instance {
  struct Got {
    int event;
    std::uint64_t frame;
  };
  std::vector<Got> got;
  void on_user(int n) override { got.push_back({n, world().frame()}); }
  void on_draw() override {}
};

// The recording platform with streams and a scripted playback position: one position a read,
// the last one kept once the script runs out (0 when there is none).
struct VoiceFake : support::FakePlatform {
  std::vector<double> positions;
  std::size_t read = 0;
  std::vector<std::string> opened;
  int closed = 0, stopped = 0;
  std::vector<double> gains;

  int open_stream(const std::string& path) override {
    opened.push_back(path);
    return 900 + static_cast<int>(opened.size());
  }
  void close_stream(int) override { ++closed; }
  void stop_playing(long long) override { ++stopped; }
  void set_playing_gain(long long, double gain) override { gains.push_back(gain); }
  double playing_position(long long) override {
    if (positions.empty()) return 0;
    return positions[std::min(read++, positions.size() - 1)];
  }
};

struct VoiceRoom {
  support::GameHarness g;
  VoiceFake fake;
  Creator& creator = g.world().create<Creator>(0, 0);

  VoiceRoom() {
    fake.install(g.world());
    creator.persistent = true;
    for (const char* file : {"sound/en/hello.ogg", "sound/de/go.ogg", "sound/de/jingle.wav", "sound/en/only.mp3"})
      g.data().write(file);
    g.add_room(1, "a");
    g.add_room(2, "b");
    g.enter(1);
    g.state().current_mod = "de";
  }
  fsnd& play(const std::string& name, int pd = 0, bool tell = true) {
    auto& clip = g.world().create<fsnd>(0, 0);
    clip.name = name;
    clip.cb_obj = tell ? creator.id() : rt::kNoInstance;
    clip.cb_ev = 7;
    clip.pd = pd;
    clip.user_event(fsnd::kPlay);
    return clip;
  }
  // Steps until the clip is gone; the steps that took, or -1.
  int steps_until_gone(int most = 200) {
    for (int i = 1; i <= most; ++i) {
      g.h().step();
      if (!g.world().exists<fsnd>()) return i;
    }
    return -1;
  }
};

TEST(Voice, ClipFileFallsBackToEnglish) {
  struct Case {
    const char* lang;
    const char* name;
    const char* file;
  };
  const Case cases[] = {
      {"de", "go", "sound/de/go.ogg"},
      {"de", "go.ogg", "sound/de/go.ogg"},
      {"de", "jingle.wav", "sound/de/jingle.wav"},  // any extension is kept as it is
      {"de", "hello", "sound/en/hello.ogg"},
      {"de", "only.mp3", "sound/en/only.mp3"},
      {"XX", "hello", "sound/en/hello.ogg"},
      {"ru", "go", ""},
      {"de", "missing", ""},
  };
  VoiceRoom r;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lang) + " " + c.name);
    r.g.state().current_mod = c.lang;
    EXPECT_EQ(find_voice_clip(r.g.world(), c.name), c.file);
  }
}

// What playback reports each step, and when the creator hears of the end.
TEST(Voice, WatchEndsTheClipAndNotifiesOnce) {
  struct Case {
    const char* what;
    std::vector<double> positions;
    int pd;
    int sound;
    int notified_at;  // steps after the start
    bool stalled;     // ended by the watchdog
  };
  const Case cases[] = {
      {"plays to its end", {0, 0.1, 0.2, 0}, 0, 1, 4, false},
      {"never starts", {}, 0, 1, 10, true},
      {"stalls half-way (or all sound is paused)", {0.1, 0.2}, 0, 1, 12, true},
      {"reports the last position at its end", {0.1, 0.2, 0.3}, 0, 1, 13, true},
      {"notification waits pd frames", {0.1, 0}, 30, 1, 32, false},
      {"a stall ignores pd", {}, 30, 1, 10, true},
      {"sound off: silent, still reports its end", {0.1, 0}, 0, 0, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VoiceRoom r;
    r.g.state().sound = c.sound;
    r.fake.positions = c.positions;
    fsnd& clip = r.play("go", c.pd);
    EXPECT_EQ(clip.f_name, "sound/de/go.ogg");
    ASSERT_EQ(r.fake.played.size(), 1u);
    EXPECT_FALSE(r.fake.played[0].loop);
    EXPECT_EQ(r.fake.played[0].priority, 10);
    const std::uint64_t start = r.g.world().frame();
    const int gone = r.steps_until_gone();
    ASSERT_EQ(r.creator.got.size(), 1u);
    EXPECT_EQ(r.creator.got[0].event, 7);
    EXPECT_EQ(r.creator.got[0].frame - start + 1, static_cast<std::uint64_t>(c.notified_at));
    EXPECT_EQ(gone, c.notified_at);
    EXPECT_EQ(r.g.log().contains("KIlll true"), c.stalled);
    EXPECT_EQ(r.fake.closed, 1);
    EXPECT_FALSE(r.fake.gains.empty());
    for (double gain : r.fake.gains) EXPECT_EQ(gain, c.sound);
    r.g.h().step(40);
    EXPECT_EQ(r.creator.got.size(), 1u) << "once only";
  }
}

TEST(Voice, MissingEverywhereNotifiesAtOnceAndPlaysNothing) {
  VoiceRoom r;
  r.play("missing");
  ASSERT_EQ(r.creator.got.size(), 1u);
  EXPECT_FALSE(r.g.world().exists<fsnd>());
  EXPECT_TRUE(r.fake.opened.empty());
  EXPECT_TRUE(r.fake.played.empty());
}

TEST(Voice, NobodyToTellOrARoomChange) {
  {
    VoiceRoom r;
    r.play("go", 0, false);
    EXPECT_EQ(r.steps_until_gone(), 10);
  }
  VoiceRoom r;
  r.fake.positions = {0.1, 0.2, 0.3, 0.4, 0.5};
  r.play("go");
  r.g.h().step(3);
  r.g.world().goto_room(2);
  r.g.h().step(20);
  EXPECT_FALSE(r.g.world().exists<fsnd>());
  EXPECT_TRUE(r.creator.got.empty());
  EXPECT_EQ(r.fake.closed, 1);
}

// The shipped clips played on the loopback output: heard to their end in the language's pack
// or the English one, silent with sound off, and ended by the watchdog while all sound is paused.
TEST(Voice, ShippedClipsOnTheAudioOutput) {
  struct Case {
    const char* lang;
    const char* file;
    int sound;
    bool pause;
  };
  const Case cases[] = {
      {"de", "sound/de/hello.ogg", 1, false},
      {"ar", "sound/ar/hello.ogg", 1, false},
      {"he", "sound/en/hello.ogg", 1, false},
      {"fr", "sound/fr/hello.ogg", 0, false},
      {"it", "sound/it/hello.ogg", 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    support::GameOptions o;
    o.built_data = true;
    o.audio = true;
    o.graphics = true;  // the game's own backend, not the recording one
    support::GameHarness g(o);
    auto& creator = g.world().create<Creator>(0, 0);
    g.add_room(1, "a");
    g.enter(1);
    g.state().current_mod = c.lang;
    g.state().sound = c.sound;
    auto& clip = g.world().create<fsnd>(0, 0);
    clip.name = "hello";
    clip.cb_obj = creator.id();
    clip.user_event(fsnd::kPlay);
    EXPECT_EQ(clip.f_name, c.file);
    double loudest = 0;
    int steps = 0;
    while (creator.got.empty() && steps < 900) {
      g.h().step();
      ++steps;
      for (float v : rt::audio(g.world()).last_mix()) loudest = std::max(loudest, std::abs(static_cast<double>(v)));
      if (c.pause && steps == 20) frame::sound_pause_all(g.world());
    }
    ASSERT_EQ(creator.got.size(), 1u);
    if (c.pause) {
      // Ten unmoving steps after the pause (the output's position lags the step by one mix).
      EXPECT_GE(steps, 30);
      EXPECT_LE(steps, 31);
      EXPECT_TRUE(g.log().contains("KIlll true"));
    } else {
      EXPECT_GT(steps, 30) << "a spoken greeting lasts longer than half a second";
      EXPECT_FALSE(g.log().contains("KIlll true"));
    }
    EXPECT_EQ(loudest > 0.01, c.sound == 1) << loudest;
  }
}

}  // namespace
}  // namespace localisation
