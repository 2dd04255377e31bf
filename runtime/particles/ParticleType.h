#pragma once
#include <cstdint>
#include <vector>

namespace rt {

// A range a value is drawn from (uniformly) when a particle is made.
struct Span {
  double min = 0, max = 0;
  Span() = default;
  Span(double v) : min(v), max(v) {}  // NOLINT: one value is a range of one
  Span(double lo, double hi) : min(lo), max(hi) {}
};

// How a kind of particle looks and moves. Sizes multiply the picture; speeds are pixels per
// frame; life is in frames; directions and orientations are degrees counter-clockwise;
// gravity is pixels per frame per frame toward gravity_direction. A change is added every
// frame; a wiggle swings the value back and forth by up to that amount.
struct ParticleType {
  int sprite = -1;  // none: the built-in cloud shape
  bool random_frame = false;
  bool animate = false;  // frames advance with the particle's age
  bool stretch = false;  // the animation runs once over the particle's life

  Span size = 1;
  double size_change = 0, size_wiggle = 0;
  double xscale = 1, yscale = 1;

  Span orientation = 0;
  double orientation_change = 0, orientation_wiggle = 0;
  bool orientation_relative = false;  // turned with the direction of motion

  std::uint32_t colour = 0xFFFFFF;
  std::vector<double> alpha = {1};  // one, two or three stages over the life

  Span life = 100;
  Span speed = 0;
  double speed_change = 0, speed_wiggle = 0;
  Span direction = 0;
  double direction_change = 0, direction_wiggle = 0;
  double gravity = 0, gravity_direction = 270;

  bool additive = false;  // additive blending instead of normal

  // The alpha at a point of the life (0 at birth, 1 at the end).
  double alpha_at(double t) const;
};

}  // namespace rt
