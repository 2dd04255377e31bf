/*
 * Creates, moves and draws particles that share ownership of their type. Random values are drawn
 * at birth only; from then on a particle's course follows from its own state and its type. Each
 * update ages the particles, moves those still living and removes the rest, keeping their order.
 * Wiggles are worked out from age and phase when needed and added to a copy, so they never build
 * up in the stored values.
 */
#include "runtime/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/core/Random.h"
#include "runtime/gfx/Renderer.h"

namespace rt {

namespace {

constexpr double kDegrees = std::numbers::pi / 180.0;
// Frames of one back-and-forth swing of a wiggle.
constexpr double kWigglePeriod = 24.0;

// A span with no width gives its min without drawing a random number.
double pick(const Span& s, Random& random) { return s.max > s.min ? random.range(s.min, s.max) : s.min; }

// With amount 10 and phase 0 the swing is 10 at age 6, 0 at age 12 and -10 at age 18.
double wiggle(const Particle& p, double amount) {
  return amount == 0 ? 0 : amount * std::sin(2 * std::numbers::pi * (p.phase + p.age / kWigglePeriod));
}

}  // namespace

// Three stages meet at half the life: {0, 1, 0.5} gives 0.5 at t = 0.25 and 0.75 at t = 0.75. An
// empty list means opaque, and entries past the third are not read.
double ParticleType::alpha_at(double t) const {
  t = std::clamp(t, 0.0, 1.0);
  if (alpha.empty()) return 1;
  if (alpha.size() == 1) return alpha[0];
  if (alpha.size() == 2) return alpha[0] + (alpha[1] - alpha[0]) * t;
  return t < 0.5 ? alpha[0] + (alpha[1] - alpha[0]) * t * 2
                 : alpha[1] + (alpha[2] - alpha[1]) * (t - 0.5) * 2;
}

void ParticleSystem::burst(std::shared_ptr<const ParticleType> type, double x, double y, int count,
                           Random& random) {
  if (!type) return;
  for (int i = 0; i < count; ++i) {
    Particle p;
    p.type = type;
    p.x = x;
    p.y = y;
    // A life of at least 1 keeps the divisions by life in draw() away from zero.
    p.life = std::max(1, static_cast<int>(std::lround(pick(type->life, random))));
    p.speed = pick(type->speed, random);
    p.direction = pick(type->direction, random);
    p.size = pick(type->size, random);
    p.orientation = pick(type->orientation, random);
    p.phase = random.real(1);
    p.frame = type->random_frame ? static_cast<double>(random.integer(1 << 20)) : 0;
    particles_.push_back(std::move(p));
  }
}

void ParticleSystem::emit(const Emitter& r, std::shared_ptr<const ParticleType> type, int count,
                          Random& random) {
  for (int i = 0; i < count; ++i) {
    // An axis whose second bound is not larger yields its first bound, so a default Emitter emits
    // from a single point.
    const double x = r.x2 > r.x1 ? random.range(r.x1, r.x2) : r.x1;
    const double y = r.y2 > r.y1 ? random.range(r.y1, r.y2) : r.y1;
    burst(type, x, y, 1, random);
  }
}

void ParticleSystem::update() {
  for (Particle& p : particles_) {
    const ParticleType& t = *p.type;
    ++p.age;
    // The dead stay in place until the sweep below, since erasing here would upset the loop.
    if (p.age >= p.life) continue;
    // Gravity joins the motion: the velocity turns and grows (or shrinks) with it.
    if (t.gravity != 0) {
      // Directions run counter-clockwise while y grows downwards, hence the minus: direction 90
      // gives a negative vy, which is up.
      double vx = p.speed * std::cos(p.direction * kDegrees),
             vy = -p.speed * std::sin(p.direction * kDegrees);
      vx += t.gravity * std::cos(t.gravity_direction * kDegrees);
      vy -= t.gravity * std::sin(t.gravity_direction * kDegrees);
      p.speed = std::hypot(vx, vy);
      // At zero speed there is no direction to compute, so the old one is kept.
      if (p.speed > 0) p.direction = std::atan2(-vy, vx) / kDegrees;
    }
    const double speed = std::max(0.0, p.speed + wiggle(p, t.speed_wiggle));
    const double dir = (p.direction + wiggle(p, t.direction_wiggle)) * kDegrees;
    p.x += speed * std::cos(dir);
    p.y -= speed * std::sin(dir);
    // The changes come after the move, so a new particle's first step uses the speed and direction
    // it was born with, apart from gravity and wiggles.
    p.speed = std::max(0.0, p.speed + t.speed_change);
    p.direction += t.direction_change;
    p.size = std::max(0.0, p.size + t.size_change);
    p.orientation += t.orientation_change;
    if (t.animate && !t.stretch) p.frame += 1;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

void ParticleSystem::draw(Renderer& r, int cloud_sprite) const {
  const BlendMode before = r.blend_mode();
  for (const Particle& p : particles_) {
    const ParticleType& t = *p.type;
    const int spr = t.sprite >= 0 ? t.sprite : cloud_sprite;
    const Sprite* s = r.sprite(spr);
    if (!s) continue;
    double frame = p.frame;
    // At age 25 of 100 a sprite of 8 frames shows frame 2. Age stays below life for living
    // particles, so the result stays below the frame count.
    if (t.animate && t.stretch) frame = std::floor(double(p.age) / p.life * s->frames);
    const double size = std::max(0.0, p.size + wiggle(p, t.size_wiggle));
    double angle = p.orientation + wiggle(p, t.orientation_wiggle);
    if (t.orientation_relative) angle += p.direction;
    r.set_blend_mode(t.additive ? BlendMode::additive : BlendMode::normal);
    r.draw_sprite_ext(spr, frame, p.x, p.y, size * t.xscale, size * t.yscale, angle, t.colour,
                      t.alpha_at(double(p.age) / p.life));
  }
  r.set_blend_mode(before);
}

void ParticleSystem::remove_type(const ParticleType* type) {
  // Types are matched by address, so two types with equal settings remain distinct.
  std::erase_if(particles_, [&](const Particle& p) { return p.type.get() == type; });
}

}  // namespace rt
