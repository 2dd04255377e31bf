/*
 * Plays sounds through a world that is stepped frame by frame, then checks what the audio reports:
 * voices, positions, mix levels and log lines. Stepping is what moves time, so an expected
 * position is a frame count divided by the frame rate, times the pitch or wrapped at a loop. The
 * last test builds the audio directly, without an output device, and checks that the same calls
 * stay harmless.
 */
#include <gtest/gtest.h>

#include "AudioFixture.h"

namespace rt::test {
namespace {

TEST_F(AudioWorld, PlaysManifestSoundsByNumberAndNameAndSkipsBadOnes) {
  EXPECT_FALSE(sound->silent());
  EXPECT_EQ(sound->find_sound("snd_beep"), 0);
  const SoundId named = sound->find_sound("snd_named");
  EXPECT_EQ(named, 6) << "named-only sounds follow the largest number kept";
  EXPECT_NE(sound->play(0), kNoVoice);
  EXPECT_NE(sound->play(named), kNoVoice);
  EXPECT_TRUE(world().log().contains("leaves the data folder: ../outside.ogg"));

  // The log is emptied so that the count below covers only the failed plays that follow.
  world().log().clear();
  EXPECT_EQ(sound->play(5), kNoVoice);
  EXPECT_EQ(sound->play(5), kNoVoice);
  EXPECT_EQ(sound->play(42), kNoVoice);
  // Sound 5 is asked for twice but reported once. Sound 42 gets a line with another beginning, so
  // it does not add to this count.
  EXPECT_EQ(world().log().lines_starting_with("audio: cannot play").size(), 1u) << "one line per bad sound";
  EXPECT_TRUE(world().log().contains("audio: no sound 42"));
}

// The boot opens the output on a thread of its own while the window opens; the world then
// plays through it as through one it opened itself.
TEST_F(AudioWorld, OutputOpenedAheadPlaysTheManifestSounds) {
  // This is a second world beside the fixture's own, sharing only its data folder, so its audio
  // starts from nothing.
  Harness ahead_harness(HarnessOptions{.data_root = data.path()});
  World& ahead = ahead_harness.world();
  RoomDef room;
  room.id = 0;
  ahead.add_room(room);
  ahead.start_in(0);
  open_audio_ahead(ahead);
  Audio& a = install_audio(ahead);
  // Installing again must hand back the audio already there, or references held from the first
  // call would go stale.
  EXPECT_EQ(&install_audio(ahead), &a);
  ASSERT_FALSE(a.silent());
  EXPECT_EQ(a.find_sound("snd_hum"), 3);
  EXPECT_NE(a.play(3), kNoVoice);
  // The level is read from rendered output, so a frame has to run before there is anything to
  // measure.
  ahead_harness.step();
  EXPECT_GT(level(a, 0), 0.01);
}

TEST_F(AudioWorld, StreamPositionAdvancesOneFrameAtATimeAndFallsToZeroAtTheEnd) {
  AudioStream clip = open_stream(world(), "sound/en/clip.ogg");
  ASSERT_TRUE(clip);
  const VoiceId v = sound->play(clip.sound());
  EXPECT_EQ(sound->position(v), 0);
  // One second of clip is several queue lengths, so this also crosses refills.
  for (int frame = 1; frame <= 58; ++frame) {
    step();
    ASSERT_NEAR(sound->position(v), frames_to_seconds(frame), 1e-9) << "frame " << frame;
  }
  EXPECT_TRUE(sound->is_playing(v));
  // The loop stopped at 58 frames, about 0.967 s at 60 fps. Three more make 61 frames, about 1.017
  // s, which is past the end of the one-second clip.
  step(3);
  EXPECT_FALSE(sound->is_playing(v));
  EXPECT_EQ(sound->position(v), 0);
  // A voice that ran out gives its slot back without anyone stopping it.
  EXPECT_EQ(sound->voice_count(), 0);
}

TEST_F(AudioWorld, AFrameRateThatDoesNotDivideTheSampleRateStillKeepsTime) {
  world().set_fps(45);  // 1066 2/3 samples a frame
  AudioStream clip = open_stream(world(), "sound/en/clip.ogg");
  const VoiceId v = sound->play(clip.sound());
  step(30);
  // Thirty frames of 1066 2/3 samples make exactly 32000. Dropping the fraction each frame would
  // give 31980, so the remainder has to be carried over.
  EXPECT_DOUBLE_EQ(sound->position(v), 32000.0 / 48000);
}

TEST_F(AudioWorld, LoopsWrapTheirPositionAndKeepPlaying) {
  AudioStream clip = open_stream(world(), "sound/en/clip.ogg");
  const VoiceId streamed = sound->play(clip.sound(), true);
  const VoiceId whole = sound->play(0, true);  // 0.5 s, decoded whole
  step(75);                                    // 1.25 s
  EXPECT_TRUE(sound->is_playing(streamed));
  EXPECT_TRUE(sound->is_playing(whole));
  // After 1.25 s the one-second clip has wrapped once and the half-second sound twice, so both
  // stand at 0.25 s.
  EXPECT_NEAR(sound->position(streamed), 0.25, 1e-9);
  EXPECT_NEAR(sound->position(whole), 0.25, 1e-9);
}

TEST_F(AudioWorld, PauseAllHoldsPositionsAndOneSoundCanResumeAlone) {
  AudioStream clip = open_stream(world(), "sound/en/clip.ogg");
  const VoiceId voice_over = sound->play(clip.sound());
  const VoiceId click = sound->play(0);
  step(6);
  sound->pause_all();
  const double held = sound->position(voice_over);
  step(12);
  EXPECT_EQ(sound->position(voice_over), held) << "a paused clip stands still";
  EXPECT_TRUE(sound->is_playing(voice_over)) << "paused still counts as playing";
  EXPECT_TRUE(sound->is_sound_paused(clip.sound()));

  // Resuming goes by sound number, so it frees the click and leaves the clip paused.
  sound->resume_sound(0);
  step(3);
  // The click ran 6 frames before the pause and 3 after it. The 12 paused frames do not count,
  // which leaves 9.
  EXPECT_NEAR(sound->position(click), frames_to_seconds(9), 1e-9);
  EXPECT_EQ(sound->position(voice_over), held);

  sound->resume_all();
  step(3);
  EXPECT_NEAR(sound->position(voice_over), held + frames_to_seconds(3), 1e-9);
  EXPECT_FALSE(sound->is_sound_paused(clip.sound()));
}

TEST_F(AudioWorld, StopsByVoiceBySoundAndAll) {
  const VoiceId a = sound->play(0, true);
  const VoiceId b = sound->play(0, true);
  const VoiceId c = sound->play(3, true);
  // Voices a and b play the same sound, so this shows that stopping one voice leaves its twin
  // alone. Stopping sound 0 then ends b but not c, which plays sound 3.
  sound->stop(a);
  EXPECT_FALSE(sound->is_playing(a));
  EXPECT_TRUE(sound->is_playing(b));
  sound->stop_sound(0);
  EXPECT_FALSE(sound->is_sound_playing(0));
  EXPECT_TRUE(sound->is_playing(c));
  sound->stop_all();
  EXPECT_EQ(sound->voice_count(), 0);
}

TEST_F(AudioWorld, GainScalesTheMix) {
  const VoiceId v = sound->play(3, true);
  // A gain change is ramped in over a frame, so the level is measured after the second one, here
  // and after each change below.
  step(2);
  const double full = level(*sound, 0);
  ASSERT_GT(full, 0.1);
  sound->set_gain(v, 0.5);
  EXPECT_EQ(sound->gain(v), 0.5);
  step(2);
  EXPECT_NEAR(level(*sound, 0), full * 0.5, full * 0.01);
  sound->set_gain(v, 0);
  step(2);
  EXPECT_LT(level(*sound, 0), 1e-6);
}

TEST_F(AudioWorld, AMoreImportantSoundTakesTheOldestLeastImportantVoice) {
  std::vector<VoiceId> engines;
  // Every voice is taken, all at priority 1 except the sixth, which has 2. The first one is
  // therefore the oldest of the least important.
  for (int i = 0; i < Audio::kMaxVoices; ++i) engines.push_back(sound->play(0, true, i == 5 ? 2 : 1));
  EXPECT_EQ(sound->play(0, false, 1), kNoVoice) << "an equal priority waits";
  // Priority 10 beats them all, so the new sound replaces engines[0] and the voice count stays at
  // its maximum.
  const VoiceId effect = sound->play(0, false, 10);
  EXPECT_NE(effect, kNoVoice);
  EXPECT_FALSE(sound->is_playing(engines[0]));
  EXPECT_TRUE(sound->is_playing(engines[1]));
  EXPECT_EQ(sound->voice_count(), Audio::kMaxVoices);
}

TEST_F(AudioWorld, HandlesStopTheirVoicesAndOutliveTheAudio) {
  AudioStream horn = open_stream(world(), "sound/en/clip.ogg");
  AudioEmitter engine = sound->make_emitter();
  const VoiceId honk = sound->play(horn.sound());
  const VoiceId idle = engine.play(0, true);
  // Resetting the stream handle stops the voice playing its sound, while the emitter's voice goes
  // on.
  horn.reset();
  EXPECT_FALSE(sound->is_playing(honk));
  EXPECT_TRUE(sound->is_playing(idle));
  {
    // The move hands the voice over without stopping it. It ends when the new owner leaves this
    // scope, not when the emptied one does.
    AudioEmitter moved = std::move(engine);
    EXPECT_TRUE(sound->is_playing(idle));
  }
  EXPECT_FALSE(sound->is_playing(idle));

  AudioStream late = open_stream(world(), "sound/en/clip.ogg");
  AudioEmitter late_emitter = sound->make_emitter();
  sound->play(late.sound());
  late_emitter.play(0, true);
  // Both handles are still alive here, so their later calls and their destructors must cope with
  // an audio that no longer exists.
  harness.reset();  // the world and its audio go first
  late_emitter.set_pitch(1.2);
  EXPECT_EQ(late_emitter.play(0), kNoVoice);
}

TEST_F(AudioWorld, StreamsOpenOnlyPlayableFilesInsideTheDataFolder) {
  EXPECT_FALSE(open_stream(world(), "sounds/fx/broken.ogg"));
  EXPECT_FALSE(open_stream(world(), "sounds/fx/missing.ogg"));
  EXPECT_FALSE(open_stream(world(), "../outside.ogg"));
  EXPECT_TRUE(world().log().contains("audio: stream path outside the data folder: ../outside.ogg"));
}

TEST(AudioWithoutOutput, RunsSilentWithOneLogLine) {
  TempDir dir;
  ::test::write_tone(dir.path() / "a.ogg", 0.2);
  Log log(false);
  Audio::Options options;
  options.output = Audio::Output::system;
  // A name that matches no device forces the silent path even on a machine with working sound.
  options.device = "no such output device";
  auto silent = Audio::create(options, &log);
  EXPECT_TRUE(silent->silent());
  EXPECT_EQ(log.history().size(), 1u);
  EXPECT_EQ(log.history().front(), "audio: no audio output device, running silent");
  silent->add_sound(0, "snd_a", dir.path() / "a.ogg");
  AudioStream stream = silent->open_stream(dir.path() / "a.ogg");
  AudioEmitter emitter = silent->make_emitter();
  EXPECT_EQ(silent->play(0, true), kNoVoice);
  EXPECT_EQ(silent->play(stream.sound()), kNoVoice);
  EXPECT_EQ(emitter.play(0), kNoVoice);
  EXPECT_FALSE(silent->is_sound_playing(0));
  silent->pause_all();
  silent->update(60);
  EXPECT_EQ(silent->position(1), 0);
  // The count is still one, so none of the calls above added a line of its own.
  EXPECT_EQ(log.history().size(), 1u);

  World world;
  EXPECT_TRUE(audio(world).silent()) << "a world that never installed audio is silent, not broken";
}

}  // namespace
}  // namespace rt::test
