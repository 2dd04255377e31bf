/*
 * Manages particle types, systems and emitters behind integer ids, so callers hold no pointers to
 * keep valid. Types and systems take their ids from one counter, so no number names both. Every
 * system is paired with a Host instance, whose draw event calls back here and so places the
 * particles among the instances by depth. animate() steps the systems that update automatically;
 * the others wait for update(). Calls with an unknown id do nothing or return a harmless default.
 */
#include "runtime/particles/Particles.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/World.h"
#include "runtime/gfx/Renderer.h"

namespace rt {

namespace {

// Kept in the world's state so that of() can find the subsystem from a World alone; the
// constructor fills it in.
struct ParticlesSlot {
  Particles* particles = nullptr;
};

// A soft white puff of overlapping round blobs, fading at the edges.
Image cloud_image() {
  constexpr int n = 64;
  // Every pixel starts white with alpha 0 and only the alpha byte is written later, so the fading
  // edge stays white.
  Image img(n, n, 0xFFFFFF00);
  // Each row is a blob's centre x, centre y and radius in pixels.
  const double blobs[4][3] = {{32, 36, 18}, {22, 30, 13}, {42, 28, 14}, {32, 24, 12}};
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      double a = 0;
      for (const auto& b : blobs) {
        const double d = std::hypot(x + 0.5 - b[0], y + 0.5 - b[1]) / b[2];
        // Taking the largest blob rather than the sum keeps overlaps from exceeding 1. Halfway out
        // from a lone blob's centre d is 0.5, so a is 0.75 and the alpha comes to 203.
        a = std::max(a, std::clamp(1.0 - d * d, 0.0, 1.0));
      }
      img.at(x, y)[3] = static_cast<std::uint8_t>(std::lround(std::pow(a, 0.8) * 255));
    }
  return img;
}

}  // namespace

// Draws its system among the instances, at the system's depth.
struct Particles::Host : Instance {
  int system = -1;
  void on_draw() override {
    // The system is looked up by id on each draw, so a host that outlasts its system draws
    // nothing.
    Particles* p = Particles::of(world());
    if (p && p->system_exists(system) && p->system(system)->auto_draw) p->draw(system);
  }
};

Particles* Particles::of(World& world) { return world.state<ParticlesSlot>().particles; }

Particles::Particles(World& world) : world_(world) { world_.state<ParticlesSlot>().particles = this; }

Particles::~Particles() = default;

Particles& install_particles(World& world) { return world.install<Particles>(world); }

int Particles::create_type() {
  const int id = next_id_++;
  types_[id] = std::make_shared<ParticleType>();
  return id;
}

ParticleType& Particles::type(int id) {
  auto it = types_.find(id);
  if (it != types_.end()) return *it->second;
  // Writes for an unknown id land in a spare type that no particle uses. It is reset on each such
  // call and shared by all unknown ids, so the reference should not be kept.
  scratch_ = ParticleType{};
  return scratch_;
}

void Particles::destroy_type(int id) {
  auto it = types_.find(id);
  if (it == types_.end()) return;
  // Particles share ownership of their type, so erasing the map entry alone would leave the living
  // ones in flight.
  for (auto& [sid, s] : systems_) s->remove_type(it->second.get());
  types_.erase(it);
}

int Particles::create_system(double depth) {
  const int id = next_id_++;
  auto s = std::make_unique<ParticleSystem>();
  s->depth = depth;
  systems_[id] = std::move(s);
  Host& host = world_.create<Host>(0, 0, depth);
  host.system = id;
  host.persistent = true;  // a system lives until it is destroyed, across rooms
  hosts_[id] = Ref<Instance>(&host);
  return id;
}

void Particles::destroy_system(int id) {
  // The system goes first, and its host is destroyed only if it still exists.
  systems_.erase(id);
  auto h = hosts_.find(id);
  if (h == hosts_.end()) return;
  if (Instance* host = h->second.get()) host->destroy();
  hosts_.erase(h);
}

const ParticleSystem* Particles::system(int id) const {
  auto it = systems_.find(id);
  return it == systems_.end() ? nullptr : it->second.get();
}

void Particles::set_depth(int system, double depth) {
  auto it = systems_.find(system);
  if (it == systems_.end()) return;
  // The depth is stored twice, and the host's copy decides the drawing order, so both must change
  // together.
  it->second->depth = depth;
  if (Instance* host = hosts_[system].get()) host->depth = depth;
}

void Particles::set_automatic_update(int system, bool on) {
  if (auto it = systems_.find(system); it != systems_.end()) it->second->auto_update = on;
}

void Particles::set_automatic_draw(int system, bool on) {
  if (auto it = systems_.find(system); it != systems_.end()) it->second->auto_draw = on;
}

void Particles::update(int system) {
  // This ignores auto_update: calling it on an automatic system adds an extra step to the one from
  // animate().
  if (auto it = systems_.find(system); it != systems_.end()) it->second->update();
}

void Particles::draw(int system) {
  auto it = systems_.find(system);
  Renderer* r = Renderer::of(world_);
  // Without a renderer nothing is drawn, though the systems can still be updated.
  if (it == systems_.end() || !r) return;
  it->second->draw(*r, cloud_sprite());
}

void Particles::clear(int system) {
  if (auto it = systems_.find(system); it != systems_.end()) it->second->clear();
}

int Particles::count(int system) const {
  const ParticleSystem* s = this->system(system);
  return s ? static_cast<int>(s->count()) : 0;
}

void Particles::burst(int system, int type, double x, double y, int count) {
  auto s = systems_.find(system);
  auto t = types_.find(type);
  if (s == systems_.end() || t == types_.end() || count <= 0) return;
  s->second->burst(t->second, x, y, count, world_.random());
}

int Particles::create_emitter(int system) {
  auto s = systems_.find(system);
  if (s == systems_.end()) return -1;
  // Emitter ids count up within each system and are not reused: after 0 is destroyed the next is
  // 1. Two systems can both have an emitter 0, so an emitter is named by both ids.
  const int id = s->second->next_emitter++;
  // Until set_region is called the emitter is the single point (0,0).
  s->second->emitters[id] = Emitter{};
  return id;
}

void Particles::destroy_emitter(int system, int emitter) {
  if (auto s = systems_.find(system); s != systems_.end()) s->second->emitters.erase(emitter);
}

bool Particles::emitter_exists(int system, int emitter) const {
  const ParticleSystem* s = this->system(system);
  return s && s->emitters.count(emitter);
}

void Particles::set_region(int system, int emitter, double x1, double x2, double y1, double y2) {
  auto s = systems_.find(system);
  if (s == systems_.end()) return;
  auto e = s->second->emitters.find(emitter);
  if (e == s->second->emitters.end()) return;
  // Bounds may come in either order, but emit() spreads only where the second is larger, so they
  // are sorted: 50 and 10 become 10 to 50.
  e->second = {std::min(x1, x2), std::max(x1, x2), std::min(y1, y2), std::max(y1, y2)};
}

void Particles::emitter_burst(int system, int emitter, int type, int count) {
  auto s = systems_.find(system);
  auto t = types_.find(type);
  if (s == systems_.end() || t == types_.end() || count <= 0) return;
  auto e = s->second->emitters.find(emitter);
  if (e == s->second->emitters.end()) return;
  s->second->emit(e->second, t->second, count, world_.random());
}

int Particles::cloud_sprite() {
  Renderer* r = Renderer::of(world_);
  if (!r) return -1;
  // The cloud is made on first need, and again if the renderer no longer has that sprite.
  if (cloud_ < 0 || !r->sprites().exists(cloud_)) cloud_ = r->add_sprite(cloud_image());
  return cloud_;
}

void Particles::animate(World&) {
  for (auto& [id, s] : systems_)
    if (s->auto_update) s->update();
}

}  // namespace rt
