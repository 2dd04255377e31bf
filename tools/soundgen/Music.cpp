// The background music: a cheerful, soft loop of 16 bars at 112 beats a minute (about 34 s) in
// C major, C - Am - F - G, with a plucked arpeggio, a round bass, a light drum kit and a simple
// tune. Every note that rings past the end comes in again at the start, so the loop has no seam.
#include "tools/soundgen/Recipes.h"

namespace snd {

Buffer music() {
  const double beat = 60.0 / 112, bar = 4 * beat;
  const int bars = 16;
  Buffer b = silence(bars * bar);
  const int roots[] = {48, 45, 41, 43};  // C, A, F, G
  const int thirds[] = {4, 3, 4, 4};
  // the tune, two beats a cell: each number a note of the bar's chord or a passing note
  const int tune_a[] = {76, 79, 72, 76, 74, 72, 69, 72, 72, 77, 76, 74, 74, 71, 67, 0};
  const int tune_b[] = {79, 81, 84, 79, 76, 74, 72, 76, 77, 76, 74, 72, 71, 74, 72, 0};
  for (int k = 0; k < bars; ++k) {
    const int c = k % 4, root = roots[c];
    const double t0 = k * bar;
    // bass on 1 and 3, a passing note on 4
    mix_loop(b, tone(midi(root - 12), midi(root - 12), beat * 1.6, Wave::Sine, {0.01, 0.3, 0.5, 0.2}), t0, 0.55);
    mix_loop(b, tone(midi(root - 5), midi(root - 5), beat * 0.9, Wave::Sine, {0.01, 0.2, 0.5, 0.2}), t0 + 2 * beat, 0.45);
    // arpeggio in eighths
    const int arp[] = {0, thirds[c], 7, 12, 7, thirds[c], 7, 12};
    for (int i = 0; i < 8; ++i)
      mix_loop(b, tone(midi(root + 12 + arp[i]), midi(root + 12 + arp[i]), beat * 0.9, Wave::Triangle, {0.004, 0.25, 0.0, 0.05}),
               t0 + i * beat / 2, 0.16);
    // drums: soft kick on 1 and 3, brush on 2 and 4, a quiet hat on the off-beats
    for (int i : {0, 2}) mix_loop(b, tone(130, 45, 0.22, Wave::Sine, {0.002, 0.2, 0, 0.02}), t0 + i * beat, 0.5);
    for (int i : {1, 3}) mix_loop(b, noise(0.16, 3500, 1800, {0.002, 0.14, 0, 0.02}, 9 + k), t0 + i * beat, 0.22);
    for (int i = 0; i < 4; ++i) {
      Buffer hat = noise(0.04, 9000, 9000, {0.001, 0.035, 0, 0.005}, 31 + i);
      highpass(hat, 5000);
      mix_loop(b, hat, t0 + i * beat + beat / 2, 0.12);
    }
    // the tune: rests in the first four bars, then tune A twice and tune B to close
    if (k < 4) continue;
    const int* tune = (k < 12) ? tune_a : tune_b;
    for (int i = 0; i < 2; ++i) {
      const int note = tune[((k - 4) % 8) * 2 + i];
      if (!note) continue;
      mix_loop(b, tone(midi(note), midi(note), beat * 1.9, Wave::Square, {0.02, 0.3, 0.55, 0.3}, 5, 0.004), t0 + i * 2 * beat, 0.2);
    }
  }
  lowpass(b, 6000);
  normalize(b, 0.6);
  return b;
}

}  // namespace snd
