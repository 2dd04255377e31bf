/*
 * Generates and shapes sample buffers for the sound recipes. Tones and noise are made sample by
 * sample and multiplied by a shared envelope; the mixers add one buffer into another, and the
 * filters and level functions change a buffer in place. There is no global state and noise starts
 * from a given seed, so the same calls give the same samples.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>

namespace snd {

double midi(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Attack rises from 0 to 1, decay falls to the sustain level, and the release scales whatever
// level is current down to 0 at len. An attack or decay of 0 skips its branch, so nothing is
// divided by zero.
static double envelope(const Env& e, double t, double len) {
  const double rel_start = std::max(0.0, len - e.release);
  double v;
  if (t < e.attack) v = t / e.attack;
  else if (t < e.attack + e.decay) v = 1 - (1 - e.sustain) * (t - e.attack) / e.decay;
  else v = e.sustain;
  if (t > rel_start) v *= std::max(0.0, 1 - (t - rel_start) / std::max(1e-6, e.release));
  return v;
}

static double wave_at(Wave w, double phase) {
  const double p = phase - std::floor(phase);
  switch (w) {
    case Wave::Sine: return std::sin(2 * M_PI * p);
    case Wave::Triangle: return 1 - 4 * std::fabs(p - 0.5);
    case Wave::Square: return p < 0.5 ? 0.7 : -0.7;
    case Wave::Saw: return 2 * p - 1;
  }
  return 0;
}

Buffer tone(double f0, double f1, double seconds, Wave wave, Env env, double vibrato_hz, double vibrato_depth) {
  Buffer b(size_t(seconds * kRate));
  double phase = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = double(i) / kRate, k = t / seconds;
    // The glide is even in pitch, not in Hz: from 180 to 620 it passes about 334 halfway. Both
    // frequencies must be above zero.
    double f = f0 * std::pow(f1 / f0, k);
    if (vibrato_hz > 0) f *= 1 + vibrato_depth * std::sin(2 * M_PI * vibrato_hz * t);
    // Summing the phase keeps the wave continuous while the frequency changes; computing it as f *
    // t would bend the pitch.
    phase += f / kRate;
    b[i] = float(wave_at(wave, phase) * envelope(env, t, seconds));
  }
  if (wave == Wave::Square || wave == Wave::Saw) lowpass(b, std::min(8000.0, f0 * 6));  // soften the edges
  return b;
}

Buffer noise(double seconds, double c0, double c1, Env env, uint32_t seed) {
  Buffer b(size_t(seconds * kRate));
  // The + 1 gives seed 0 a nonzero state; xorshift would stay at zero forever.
  uint32_t s = seed * 2654435761u + 1;
  double y = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    s ^= s << 13, s ^= s >> 17, s ^= s << 5;
    const double white = double(s) / 4294967296.0 * 2 - 1;
    const double t = double(i) / kRate, c = c0 * std::pow(c1 / c0, t / seconds);
    const double a = 1 - std::exp(-2 * M_PI * c / kRate);
    y += a * (white - y);
    b[i] = float(y * envelope(env, t, seconds));
  }
  return b;
}

Buffer silence(double seconds) { return Buffer(size_t(seconds * kRate), 0.f); }

void mix(Buffer& into, const Buffer& what, double at, double gain) {
  const size_t start = size_t(at * kRate);
  if (into.size() < start + what.size()) into.resize(start + what.size(), 0.f);
  for (size_t i = 0; i < what.size(); ++i) into[start + i] += float(what[i] * gain);
}

void mix_loop(Buffer& into, const Buffer& what, double at, double gain) {
  const size_t start = size_t(at * kRate);
  // The target keeps its length, so it must already have its full size and must not be empty.
  for (size_t i = 0; i < what.size(); ++i) into[(start + i) % into.size()] += float(what[i] * gain);
}

void lowpass(Buffer& b, double cutoff) {
  const double a = 1 - std::exp(-2 * M_PI * cutoff / kRate);
  double y = 0;
  for (auto& x : b) x = float(y += a * (x - y));
}

void highpass(Buffer& b, double cutoff) {
  Buffer low = b;
  lowpass(low, cutoff);
  // What the low-pass removes is the high part, so subtracting its result leaves just that.
  for (size_t i = 0; i < b.size(); ++i) b[i] -= low[i];
}

void normalize(Buffer& b, double peak) {
  float m = 1e-9f;
  for (float x : b) m = std::max(m, std::fabs(x));
  for (auto& x : b) x = float(x * peak / m);
}

void fade(Buffer& b, double in, double out) {
  const size_t ni = size_t(in * kRate), no = size_t(out * kRate);
  for (size_t i = 0; i < ni && i < b.size(); ++i) b[i] *= float(double(i) / ni);
  // Counting from the end, i = 0 is the last sample, which becomes exactly 0.
  for (size_t i = 0; i < no && i < b.size(); ++i) b[b.size() - 1 - i] *= float(double(i) / no);
}

}  // namespace snd
