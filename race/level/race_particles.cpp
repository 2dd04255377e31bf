/*
 * Sets up the particle effects of a race and releases them again. The shared system and its three
 * types are kept as ids in RaceState, where throw_confetti finds them, while Rain holds its own
 * ids and is stepped by its owner. Creating and destroying must be paired by the caller, and -1
 * marks an id that names nothing.
 */
#include "race/level/race_particles.h"

#include "frame/draw/draw.h"
#include "race/RaceState.h"
#include "runtime/core/World.h"
#include "runtime/particles/Particles.h"

namespace race {

namespace {

constexpr double kRaceParticleDepth = -50;
constexpr int kConfettiSprite = 25;
constexpr int kRainSprite = 140;
constexpr std::uint32_t kDustBrown = 0x75502E;  // 117, 80, 46
constexpr std::uint32_t kSmokeGrey = 0x808080;

// No direction is set here, since throw_confetti chooses one before each burst. Directions run
// anticlockwise from the right, so 90 is up and the gravity at 270 pulls down.
void fill_confetti(rt::ParticleType& t) {
  t.sprite = kConfettiSprite;
  t.random_frame = true;
  t.size = {0.5, 0.7};
  t.size_wiggle = 0.3;
  t.orientation = {0, 360};
  t.orientation_change = 5;
  t.orientation_wiggle = 7;
  t.life = {80, 160};
  t.speed = {4, 15};
  t.speed_wiggle = 2;
  t.gravity = 0.2;
  t.gravity_direction = 270;
}

void fill_dust(rt::ParticleType& t, int season) {
  t.size = {0.4, 0.6};
  t.size_change = 0.05;
  t.xscale = t.yscale = 0.5;
  t.orientation = {0, 360};
  t.colour = season == 1 ? frame::c_white : kDustBrown;
  t.alpha = {1, 1, 0};
  t.life = {10, 20};
  t.speed = {7, 12};
  t.gravity = 0.2;
  t.gravity_direction = 270;
}

// Over the longest life of 30 frames the speed falls by 4.5, from 5 to 0.5, and the smallest size
// from 0.8 to 0.5, so wiggle aside neither drops below zero before the particle ends.
void fill_smoke(rt::ParticleType& t) {
  t.size = {0.8, 1.2};
  t.size_change = -0.01;
  t.orientation = {0, 360};
  t.colour = kSmokeGrey;
  t.alpha = {1, 0};
  t.life = {20, 30};
  t.speed = 5;
  t.speed_change = -0.15;
  t.speed_wiggle = 2;
  t.direction = {0, 180};
}

void fill_rain(rt::ParticleType& t) {
  t.sprite = kRainSprite;
  t.random_frame = true;
  t.alpha = {1, 1, 0};
  t.life = {40, 80};
  t.speed = {10, 25};
  t.direction = {219, 247};
}

}  // namespace

void create_race_particles(rt::World& world, int season) {
  auto* p = rt::Particles::of(world);
  if (!p) return;
  auto& s = world.state<RaceState>();
  s.ps = p->create_system(kRaceParticleDepth);
  s.sp_car_smoke = p->create_type();
  fill_smoke(p->type(s.sp_car_smoke));
  s.pt_dust_clouds = p->create_type();
  fill_dust(p->type(s.pt_dust_clouds), season);
  s.pt_confetti = p->create_type();
  fill_confetti(p->type(s.pt_confetti));
}

void destroy_race_particles(rt::World& world) {
  auto& s = world.state<RaceState>();
  if (auto* p = rt::Particles::of(world)) {
    for (int type : {s.sp_car_smoke, s.pt_dust_clouds, s.pt_confetti}) p->destroy_type(type);
    p->destroy_system(s.ps);
  }
  // The ids are cleared even when there is no particle module, so RaceState keeps no stale id
  // after the race.
  s.ps = s.sp_car_smoke = s.pt_dust_clouds = s.pt_confetti = -1;
}

void throw_confetti(rt::World& world, double x, double y) {
  auto* p = rt::Particles::of(world);
  const auto& race = world.state<RaceState>();
  if (!p || !p->type_exists(race.pt_confetti) || !p->system_exists(race.ps)) return;
  constexpr int kCount = 70;
  rt::ParticleType& t = p->type(race.pt_confetti);
  // Both bursts share one type, so its direction is rewritten between them. With x at 1000, the
  // burst at 825 flies between 40 and 100 degrees, mostly to the right, and the one at 1175
  // between 80 and 140, mostly to the left.
  t.direction = {40, 100};
  t.direction_wiggle = 10;
  p->burst(race.ps, race.pt_confetti, x - 175, y, kCount);
  t.direction = {80, 140};
  p->burst(race.ps, race.pt_confetti, x + 175, y, kCount);
}

void Rain::create(rt::World& world) {
  auto* p = rt::Particles::of(world);
  if (!p) return;
  system = p->create_system(kRaceParticleDepth);
  // With automatic updates off, the drops move when step calls update and at no other time.
  p->set_automatic_update(system, false);
  type = p->create_type();
  fill_rain(p->type(type));
  emitter = p->create_emitter(system);
}

void Rain::step(rt::World& world) const {
  auto* p = rt::Particles::of(world);
  if (!p || system < 0) return;
  const rt::View& v = world.view();
  // Drops start in a strip 50 px high just above the view and fall down and to the left, so the
  // strip reaches past the right edge. A camera at x 1000 and 800 wide gives 1000 to 2600.
  p->set_region(system, emitter, v.camera_x, v.camera_x + 2 * v.camera_w, v.camera_y - 50, v.camera_y);
  p->emitter_burst(system, emitter, type, 1);
  p->update(system);
}

void Rain::destroy(rt::World& world) {
  if (auto* p = rt::Particles::of(world)) {
    p->destroy_type(type);
    // The emitter is addressed through its system, so it goes before the system does.
    p->destroy_emitter(system, emitter);
    p->destroy_system(system);
  }
  system = type = emitter = -1;
}

}  // namespace race
