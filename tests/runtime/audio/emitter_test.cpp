#include <gtest/gtest.h>

#include "AudioFixture.h"

namespace rt::test {
namespace {

// What the rendered mix shows of an emitter's distance falloff (reference 500 px, maximum
// 1500 px, factor 1), for a mono and a stereo clip. The emitter stays on the listener's right,
// so panning is the same at every distance and the level ratio is the distance gain alone.
TEST_F(AudioWorld, EmitterLevelFollowsTheLinearModelBetweenReferenceAndMaximum) {
  sound->set_listener(2000, 300);
  for (SoundId clip : {0, 3}) {
    AudioEmitter car = sound->make_emitter();
    car.set_falloff(500, 1500, 1);
    car.set_position(2500, 300);
    car.play(clip, true);
    step(2);  // the first frame ramps the gain in
    const double full = level(*sound, 1);
    ASSERT_GT(full, 0.05);
    const struct {
      double distance, gain;
    } cases[] = {{100, 1}, {500, 1}, {750, 0.75}, {1000, 0.5}, {1250, 0.25}, {1500, 0}, {2500, 0}};
    for (const auto& c : cases) {
      car.set_position(2000 + c.distance, 300);
      step(2);
      EXPECT_NEAR(level(*sound, 1) / full, c.gain, 0.01) << "clip " << clip << " at " << c.distance << " px";
    }
  }
}

TEST_F(AudioWorld, EmitterPitchChangesThePlaybackRate) {
  AudioEmitter car = sound->make_emitter();
  car.set_pitch(1.5);
  const VoiceId engine = car.play(3, true);
  step(20);
  EXPECT_NEAR(sound->position(engine), 1.5 * frames_to_seconds(20), 1e-6);
  EXPECT_EQ(car.pitch(), 1.5);
}

}  // namespace
}  // namespace rt::test
