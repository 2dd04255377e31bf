// The car's sounds: its own horn, the jump and nitro effects from where it is, nothing while
// sound is off, and everything let go when the car goes.
#include <gtest/gtest.h>

#include "CarWorld.h"
#include "race/car/car_tire.h"
#include "runtime/audio/AudioSetup.h"

namespace race {
namespace {

using test::CarWorld;

// Runs cars with audio switched on and asks the audio system which sounds are playing, while the
// cars' emitters tell where they play. The fixture builds a new world for each test, so no voice
// carries over from one to the next. Effects are triggered through user_event, 0 for the jump and
// 1 for nitro, and silence is checked after a destroy, a room restart or with sound off.
class CarSound : public ::testing::Test {
 protected:
  rt::Audio& audio() { return rt::audio(w.world()); }
  CarWorld w{{.audio = true}};
};

TEST_F(CarSound, EveryCarHasAHornAndAMissingOneFallsBackToTheFirst) {
  ASSERT_FALSE(audio().silent()) << "the test needs the loopback output";
  for (int index : {0, 7, 13}) EXPECT_TRUE(w.spawn(index, 0).horn_snd) << index;
  race_car& car = w.spawn(0, 0);
  w.race().car_index = 99;  // no horn file of its own
  race_car& stranger = w.world().create<player_car>(0, 0);
  EXPECT_TRUE(stranger.horn_snd);
  EXPECT_NE(stranger.horn_snd.sound(), car.horn_snd.sound()) << "each car opens its own stream";
}

TEST_F(CarSound, JumpAndNitroPlayWhereTheCarIsAndStopWithIt) {
  w.flat();
  race_car& car = w.spawn(0, 0);
  w.settle(car);
  car.user_event(0);
  car.user_event(1);
  EXPECT_TRUE(audio().is_sound_playing(race_car::kJumpSound));
  EXPECT_TRUE(audio().is_sound_playing(race_car::kNitroSound));
  EXPECT_NEAR(car.effects_emitter.params().x, car.body()->x(), 1);
  car.destroy();
  // No step runs in between: the destroy itself must silence the effects, not the next frame.
  EXPECT_FALSE(audio().is_sound_playing(race_car::kJumpSound));
  EXPECT_FALSE(audio().is_sound_playing(race_car::kNitroSound));
}

TEST_F(CarSound, TheRoomsEndLetsGoOfEverything) {
  w.flat();
  race_car& car = w.spawn(0, 0);
  w.settle(car);
  car.user_event(1);
  car.audio_emitter.play(19, true, 1);  // the engine loop, as the countdown starts it
  ASSERT_TRUE(audio().is_sound_playing(19));
  // The car is not destroyed by hand here, so the restart alone has to take car, wheels and both
  // voices away.
  w.world().restart_room();
  w.step(1);
  EXPECT_FALSE(audio().is_sound_playing(19));
  EXPECT_FALSE(audio().is_sound_playing(race_car::kNitroSound));
  EXPECT_EQ(w.world().count<race_car>(), 0);
  EXPECT_EQ(w.world().count<car_tire>(), 0);
}

TEST_F(CarSound, NothingPlaysWhileSoundIsOff) {
  w.flat();
  // Sound goes off before the car is spawned, so its whole life is silent.
  w.frame_state().sound = 0;
  race_car& car = w.spawn(0, 0);
  w.settle(car);
  car.user_event(0);
  car.user_event(1);
  EXPECT_FALSE(audio().is_sound_playing(race_car::kJumpSound));
  EXPECT_FALSE(audio().is_sound_playing(race_car::kNitroSound));
}

TEST_F(CarSound, TheEngineSoundsFromTheCarAndFadesWithDistance) {
  w.flat();
  race_car& car = w.spawn(0, 0);
  w.settle(car);
  car.move_lock = false;
  car.pedal_press = true;
  w.step(60);
  // The car is moving, so the emitter may trail the body a little; the tolerance is wider than for
  // the resting car.
  EXPECT_NEAR(car.audio_emitter.params().x, car.body()->x(), 20);
  EXPECT_NEAR(car.audio_emitter.params().reference, 500, 1e-9);
  EXPECT_NEAR(car.audio_emitter.params().maximum, 1500, 1e-9);
}

}  // namespace
}  // namespace race
