#pragma once
// A few synthesis pieces for short, friendly game sounds: tones with envelopes, sweeps, filtered
// noise, mixing. Samples are floats at kRate, mono.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace snd {

constexpr int kRate = 44100;
using Buffer = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Saw };

struct Env {
  double attack = 0.005, decay = 0.1, sustain = 0.6, release = 0.1;
};

double midi(double note);  // frequency of a MIDI note number

// A tone from f0 gliding to f1 over its length, shaped by the envelope.
Buffer tone(double f0, double f1, double seconds, Wave wave, Env env, double vibrato_hz = 0, double vibrato_depth = 0);
// White noise through a one-pole low-pass whose cut-off glides from c0 to c1 (Hz).
Buffer noise(double seconds, double c0, double c1, Env env, uint32_t seed = 1);
Buffer silence(double seconds);

void mix(Buffer& into, const Buffer& what, double at_seconds, double gain = 1);
// Mixes with wrap-around, for loops: what passes the end comes in again at the start.
void mix_loop(Buffer& into, const Buffer& what, double at_seconds, double gain = 1);
void lowpass(Buffer& b, double cutoff);
void highpass(Buffer& b, double cutoff);
void normalize(Buffer& b, double peak = 0.8);
void fade(Buffer& b, double in_seconds, double out_seconds);

}  // namespace snd
