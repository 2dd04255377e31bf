// The game's sound effects, each a few lines of synthesis. Gentle waveforms and short
// envelopes keep them friendly for small ears; loops are built to repeat without a click.
#include "tools/soundgen/Recipes.h"

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>

namespace snd {
namespace {

using W = Wave;

// With a sustain of 0 the note is silent once attack and decay are over, so a tone longer than
// 0.003 + decay ends in silence.
Env pluck(double decay) { return {0.003, decay, 0.0, 0.01}; }
Env held(double release = 0.08) { return {0.01, 0.05, 0.8, release}; }

// Notes start step seconds apart and may overlap, since mix adds them and grows the buffer. The
// coin's two notes of 0.22 s, 0.07 s apart, give 0.29 s in all. The decay of 0.9 * len lets a note
// die away just before its own end.
Buffer notes(std::initializer_list<double> midis, double step, double len, W wave, double gain = 0.6) {
  Buffer b;
  double t = 0;
  for (double m : midis) {
    mix(b, tone(midi(m), midi(m), len, wave, pluck(len * 0.9)), t, gain);
    t += step;
  }
  return b;
}

// The overtones at 2.76 and 5.4 times the pitch are not whole multiples, which gives the metallic
// ring. They are shorter and quieter than the base note, so the sound mellows as it fades. At 880
// Hz they lie near 2429 and 4752 Hz.
Buffer bell(double f, double len) {
  Buffer b = tone(f, f, len, W::Sine, pluck(len));
  mix(b, tone(f * 2.76, f * 2.76, len * 0.6, W::Sine, pluck(len * 0.5)), 0, 0.3);
  mix(b, tone(f * 5.4, f * 5.4, len * 0.3, W::Sine, pluck(len * 0.25)), 0, 0.12);
  return b;
}

// The pitch usually falls from f0 to f1, like a struck drum.
Buffer thump(double f0, double f1, double len) { return tone(f0, f1, len, W::Sine, pluck(len)); }

// The flag makes recipe() skip the edge fades and aim for a lower loudness.
Sound loop_of(Buffer b) { return {b, true}; }

// The engine: a low rumble of a whole number of cycles so the loop repeats cleanly, with a soft
// firing pulse; the game raises its pitch up to 1.5 with the wheel speed.
Buffer engine() {
  // The count of cycles must stay even: the pulse below runs at half the frequency, so 60 cycles
  // hold 30 whole pulses and both meet at the seam.
  const double f = 55, len = 60 / f;  // 60 cycles, about 1.09 s
  Buffer b(size_t(len * kRate));
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = double(i) / kRate, p = 2 * M_PI * f * t;
    // The factor swings between 0.5 and 1, so the rumble throbs but does not drop out.
    const double pulse = 0.75 + 0.25 * std::sin(p / 2);  // two cycles per firing
    b[i] = float(pulse * (0.6 * std::sin(p) + 0.3 * std::sin(2 * p + 0.5) + 0.15 * std::sin(3 * p + 1.1) + 0.08 * std::sin(5 * p)));
  }
  normalize(b, 0.7);
  return b;
}

// 100 cycles of 110 Hz last about 0.91 s. The last term contains a half-frequency sine, which
// makes 50 whole cycles in that time, so an odd cycle count would break the loop.
Buffer motor_hum() {
  const double f = 110, len = 100 / f;
  Buffer b(size_t(len * kRate));
  for (size_t i = 0; i < b.size(); ++i) {
    const double p = 2 * M_PI * f * double(i) / kRate;
    b[i] = float(0.5 * std::sin(p) + 0.25 * std::sin(2 * p) + 0.12 * std::sin(3 * p) + 0.1 * std::sin(p * 0.5) * std::sin(4 * p));
  }
  normalize(b, 0.5);
  return b;
}

// Each car's horn: a pitch and a pattern of its own (a light car beeps high, a truck honks low).
Buffer horn(int car) {
  // The pitch repeats after 14 cars and the pattern after 3, so a pair of the two comes back after
  // 42 cars. Car 3 gets note 68 with the beep-beep.
  static const double base[] = {62, 66, 50, 68, 52, 64, 48, 55, 53, 70, 72, 57, 67, 60};
  const double n = base[car % 14];
  const int pattern = car % 3;  // 0 beep-beep, 1 one long honk, 2 a rising toot
  Buffer b;
  // A honk is two square tones four semitones apart, the upper one quieter, with their edges
  // softened together. Both glide by the same number of semitones, so the interval holds during
  // the rising toot.
  auto honk = [&](double at, double len, double up) {
    Buffer h = tone(midi(n), midi(n + up), len, W::Square, held(0.05));
    mix(h, tone(midi(n + 4), midi(n + 4 + up), len, W::Square, held(0.05)), 0, 0.7);
    lowpass(h, 2500);
    mix(b, h, at);
  };
  // The first beep ends at 0.16 s and the second starts at 0.22 s, which leaves a gap of 0.06 s.
  if (pattern == 0) honk(0, 0.16, 0), honk(0.22, 0.2, 0);
  if (pattern == 1) honk(0, 0.5, 0);
  if (pattern == 2) honk(0, 0.42, 3);
  return b;
}

Buffer cheer() {
  Buffer b = noise(1.6, 900, 1400, {0.25, 0.3, 0.7, 0.8});
  highpass(b, 300);
  // The six chirps go twice through the start notes 84, 86 and 88, each rising four semitones. The
  // last starts at 1.15 s and ends at 1.33 s, inside the 1.6 s of noise.
  for (int i = 0; i < 6; ++i) mix(b, tone(midi(84 + i % 3 * 2), midi(88 + i % 3 * 2), 0.18, W::Sine, pluck(0.16)), 0.15 + i * 0.2, 0.25);
  return b;
}

// The map holds functions, not samples, so a sound is synthesised when its entry is called. The
// static is built on the first call, and C++ makes other threads wait for that.
const std::map<std::string, std::function<Sound()>>& table() {
  static const std::map<std::string, std::function<Sound()>> t = {
      {"coin", [] { return Sound{notes({83, 88}, 0.07, 0.22, W::Square, 0.5)}; }},
      {"swish", [] { Buffer b = noise(0.3, 600, 4000, {0.05, 0.1, 0.5, 0.15}); return Sound{b}; }},
      {"wood_crack", [] {
         Buffer b = noise(0.3, 2500, 600, pluck(0.25));
         mix(b, thump(160, 70, 0.25), 0, 0.8);
         mix(b, noise(0.12, 3000, 1000, pluck(0.1), 7), 0.08, 0.7);
         return Sound{b};
       }},
      {"arcade_jingle", [] { return Sound{notes({72, 76, 79, 84, 79, 84}, 0.11, 0.3, W::Triangle)}; }},
      {"boing", [] { return Sound{tone(180, 620, 0.4, W::Sine, {0.005, 0.1, 0.6, 0.2}, 9, 0.06)}; }},
      {"thud_bell", [] { Buffer b = thump(120, 60, 0.2); mix(b, bell(880, 0.8), 0.05, 0.6); return Sound{b}; }},
      {"startup_chime", [] {
         Buffer b;
         double t = 0;
         for (double m : {72.0, 76.0, 79.0, 84.0}) mix(b, bell(midi(m), 0.9), t, 0.5), t += 0.16;
         return Sound{b};
       }},
      {"clamp", [] { Buffer b = noise(0.08, 5000, 2000, pluck(0.07)); mix(b, thump(220, 110, 0.15), 0.02, 0.8); return Sound{b}; }},
      {"click", [] { return Sound{tone(1600, 1200, 0.06, W::Sine, pluck(0.05))}; }},
      {"raspberry", [] {
         // A fast vibrato of 22 Hz makes the low saw tone flutter.
         Buffer b = tone(95, 85, 0.7, W::Saw, {0.02, 0.1, 0.8, 0.15}, 22, 0.08);
         lowpass(b, 900);
         return Sound{b};
       }},
      {"crash", [] {
         Buffer b = noise(0.9, 3000, 300, {0.002, 0.2, 0.3, 0.5});
         mix(b, thump(90, 40, 0.5), 0, 0.9);
         for (int i = 0; i < 4; ++i) mix(b, bell(700 + 230 * i, 0.3), 0.05 + 0.09 * i, 0.15);
         return Sound{b};
       }},
      {"dance_tune", [] {
         Buffer b = notes({72, 74, 76, 79, 76, 79, 81, 84, 81, 79, 76, 79, 84}, 0.15, 0.2, W::Triangle);
         // The notes are 0.15 s apart, so a thump falls on every second one. The eighth starts at
         // 2.1 s, after the last note has ended at 2.0 s, and lengthens the buffer to 2.22 s.
         for (int i = 0; i < 8; ++i) mix(b, thump(110, 50, 0.12), i * 0.3, 0.5);
         return Sound{b};
       }},
      {"music", [] { return loop_of(music()); }},
      {"start_beep", [] { return Sound{tone(880, 880, 0.5, W::Square, {0.005, 0.05, 0.8, 0.15})}; }},
      {"pop", [] { Buffer b = noise(0.08, 6000, 1500, pluck(0.07)); mix(b, tone(700, 200, 0.08, W::Sine, pluck(0.07)), 0, 0.7); return Sound{b}; }},
      {"whoosh_up", [] {
         Buffer b = noise(0.8, 400, 5000, {0.05, 0.2, 0.7, 0.3});
         mix(b, tone(220, 880, 0.7, W::Triangle, {0.05, 0.2, 0.6, 0.25}), 0, 0.4);
         return Sound{b};
       }},
      {"squelch", [] {
         Buffer b = noise(0.35, 300, 900, {0.01, 0.1, 0.6, 0.15}, 3);
         mix(b, tone(160, 90, 0.3, W::Sine, pluck(0.28), 14, 0.2), 0, 0.6);
         return Sound{b};
       }},
      {"motor_hum", [] { return loop_of(motor_hum()); }},
      {"splash", [] {
         Buffer b = noise(0.6, 4000, 500, {0.005, 0.15, 0.4, 0.35}, 5);
         for (int i = 0; i < 5; ++i) mix(b, tone(1200 + 300 * i, 600 + 200 * i, 0.07, W::Sine, pluck(0.06)), 0.1 + 0.08 * i, 0.3);
         return Sound{b};
       }},
      {"engine", [] { return loop_of(engine()); }},
      {"winch_down", [] { Buffer b = tone(520, 300, 1.2, W::Triangle, held(0.2), 12, 0.02); mix(b, noise(1.2, 500, 400, held(0.2)), 0, 0.2); return Sound{b}; }},
      {"release", [] { Buffer b = noise(0.35, 5000, 2500, {0.01, 0.1, 0.4, 0.2}); mix(b, tone(300, 500, 0.12, W::Sine, pluck(0.1)), 0, 0.6); return Sound{b}; }},
      {"countdown", [] {
         Buffer b;
         mix(b, tone(660, 660, 0.22, W::Square, held(0.06)), 0, 0.6);
         // Mixing at 1.0 s grows the buffer, and the gap after the first beep is filled with
         // zeros.
         mix(b, tone(660, 660, 0.22, W::Square, held(0.06)), 1.0, 0.6);
         return Sound{b};
       }},
      {"fanfare", [] {
         Buffer b;
         double t = 0;
         for (double m : {67.0, 72.0, 76.0}) mix(b, tone(midi(m), midi(m), 0.18, W::Saw, held(0.05)), t, 0.4), t += 0.16;
         // The loop above leaves t at 0.48, so these four notes start together as the closing
         // chord; t must not advance here.
         for (double m : {72.0, 76.0, 79.0, 84.0}) mix(b, tone(midi(m), midi(m), 1.1, W::Saw, {0.02, 0.2, 0.7, 0.5}, 5, 0.004), t, 0.25);
         lowpass(b, 3500);
         return Sound{b};
       }},
      {"barrel_bonk", [] { Buffer b = thump(180, 120, 0.4); mix(b, tone(360, 240, 0.25, W::Triangle, pluck(0.2)), 0, 0.4); mix(b, noise(0.1, 2000, 800, pluck(0.08)), 0, 0.4); return Sound{b}; }},
      {"grab_blip", [] { return Sound{notes({76, 83}, 0.06, 0.14, W::Triangle)}; }},
      {"cheer", [] { return Sound{cheer()}; }},
      {"salute", [] {
         Buffer b;
         for (int i = 0; i < 5; ++i) {
           // A different seed for each burst keeps the five bangs from being identical.
           mix(b, noise(0.25, 5000, 800, pluck(0.2), 11 + i), 0.25 * i, 0.6);
           for (int k = 0; k < 4; ++k) mix(b, tone(2000 + 400 * k, 2500 + 300 * k, 0.08, W::Sine, pluck(0.07)), 0.25 * i + 0.08 + 0.05 * k, 0.15);
         }
         return Sound{b};
       }},
      {"bottle_pop", [] { Buffer b = tone(900, 300, 0.12, W::Sine, pluck(0.1)); mix(b, noise(0.05, 6000, 3000, pluck(0.04)), 0, 0.5); return Sound{b}; }},
  };
  return t;
}

}  // namespace

// Brings a sound to a common loudness (by its RMS level, so a square beep is no louder than a
// soft pop), keeping its peak below clipping.
void level(Buffer& b, double rms_target, double peak_cap) {
  // The tiny floors here and in rms avoid a division by zero; an empty or silent buffer comes out
  // unchanged.
  double sum = 0, peak = 1e-9;
  for (float x : b) sum += double(x) * x, peak = std::max(peak, double(std::fabs(x)));
  const double rms = std::sqrt(sum / std::max<size_t>(1, b.size())) + 1e-9;
  // The smaller gain wins. With an RMS of 0.1, a peak of 0.9, a target of 0.2 and a cap of 0.85,
  // loudness asks for 2 but the peak allows about 0.94, so the sound stays below its target.
  const double gain = std::min(rms_target / rms, peak_cap / peak);
  for (auto& x : b) x = float(x * gain);
}

Sound recipe(const std::string& name) {
  Sound s;
  // The number follows the five characters of "horn:", so "horn:3" gives car 3; std::stoi throws
  // when no number is there.
  if (name.rfind("horn:", 0) == 0) {
    s.samples = horn(std::stoi(name.substr(5)));
  } else {
    auto it = table().find(name);
    if (it == table().end()) throw std::runtime_error("unknown sound recipe " + name);
    s = it->second();
  }
  // One-shots are brought to zero at both ends to avoid clicks. A loop must not be faded, or a dip
  // would be heard at every repeat. This comes before levelling, so the loudness is measured on
  // the faded samples.
  if (!s.loop) fade(s.samples, 0.002, 0.01);
  // Music is scaled by its peak alone and does not take part in the common RMS level.
  if (name == "music") normalize(s.samples, 0.6);
  else level(s.samples, s.loop ? 0.16 : 0.2, 0.85);
  return s;
}

}  // namespace snd
