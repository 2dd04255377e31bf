#pragma once
#include <map>
#include <memory>

#include "runtime/core/Ref.h"
#include "runtime/core/Subsystem.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/particles/ParticleType.h"

namespace rt {

class World;

// Particle types, systems and emitters, by id. Ids are never reused, so an id kept past its
// system's end finds nothing: destroying an emitter of a system that is gone does nothing.
// Systems update once a frame after the end step and draw at their depth among the
// instances, unless switched to updating or drawing by hand.
class Particles : public Subsystem {
 public:
  explicit Particles(World& world);
  ~Particles() override;
  static Particles* of(World& world);

  int create_type();
  // The type to fill in; changes show on particles already alive. A dead id gives a scratch
  // type that nothing uses.
  ParticleType& type(int id);
  void destroy_type(int id);  // its particles go too
  bool type_exists(int id) const { return types_.count(id) != 0; }

  int create_system(double depth = 0);
  void destroy_system(int id);
  bool system_exists(int id) const { return systems_.count(id) != 0; }
  void set_depth(int system, double depth);
  void set_automatic_update(int system, bool on);
  void set_automatic_draw(int system, bool on);
  void update(int system);  // one frame, by hand
  void draw(int system);    // now, into the current target
  void clear(int system);
  int count(int system) const;
  const ParticleSystem* system(int id) const;

  void burst(int system, int type, double x, double y, int count);

  int create_emitter(int system);
  void destroy_emitter(int system, int emitter);
  bool emitter_exists(int system, int emitter) const;
  // The rectangle particles appear in, spread evenly over it.
  void set_region(int system, int emitter, double x1, double x2, double y1, double y2);
  void emitter_burst(int system, int emitter, int type, int count);

  // The sprite of the built-in cloud shape.
  int cloud_sprite();

  void animate(World& world) override;

 private:
  struct Host;
  World& world_;
  std::map<int, std::shared_ptr<ParticleType>> types_;
  std::map<int, std::unique_ptr<ParticleSystem>> systems_;
  std::map<int, Ref<Instance>> hosts_;
  ParticleType scratch_;
  int next_id_ = 0;
  int cloud_ = -1;
};

// Installs the particle module (after the renderer).
Particles& install_particles(World& world);

}  // namespace rt
