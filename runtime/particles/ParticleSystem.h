#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "runtime/particles/ParticleType.h"

namespace rt {

class Random;
class Renderer;

struct Particle {
  std::shared_ptr<const ParticleType> type;
  double x = 0, y = 0;
  double speed = 0, direction = 0;  // degrees counter-clockwise
  double size = 1, orientation = 0;
  double frame = 0;
  int age = 0, life = 1;
  double phase = 0;  // where its wiggles start, 0..1
};

// A region particles are emitted over, evenly spread.
struct Emitter {
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// Particles alive together, updated one frame at a time and drawn in birth order.
class ParticleSystem {
 public:
  void burst(std::shared_ptr<const ParticleType> type, double x, double y, int count, Random& random);
  void emit(const Emitter& region, std::shared_ptr<const ParticleType> type, int count, Random& random);
  void update();
  void draw(Renderer& renderer, int cloud_sprite) const;
  void remove_type(const ParticleType* type);
  void clear() { particles_.clear(); }
  std::size_t count() const { return particles_.size(); }
  const std::vector<Particle>& particles() const { return particles_; }

  double depth = 0;
  bool auto_update = true;
  bool auto_draw = true;
  std::map<int, Emitter> emitters;
  int next_emitter = 0;

 private:
  std::vector<Particle> particles_;
};

}  // namespace rt
