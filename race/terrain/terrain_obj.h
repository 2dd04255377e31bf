#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "race/car/car_ground.h"
#include "race/terrain/map_object.h"
#include "runtime/core/View.h"
#include "runtime/gfx/VertexBuffer.h"
#include "runtime/physics/Body.h"

namespace race {

// One ground piece of a track: its mesh and road bands drawn from frozen vertex buffers, and
// its collision along the outline or the roads; the ground the cars drive on. Static: nothing
// of it changes after init.
class terrain_obj : public map_object, public car_ground {
 public:
  struct Road {
    int tex = -1;  // the road picture
    rt::VertexBuffer v_buff;
  };

  void on_create() override;
  void on_timer(int timer) override;
  void on_room_end() override;
  void on_draw() override;

  int tex = -1;  // the ground picture
  rt::VertexBuffer vertex;
  std::vector<Road> roads;
  std::vector<rt::FixtureId> fixtures;

  // The area the piece's meshes cover, in room pixels; a piece wholly outside the view is not
  // submitted at all.
  struct Bounds {
    double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
    void add(std::span<const std::uint8_t> mesh);
    bool meets(const rt::View& view) const;
  } bounds;

 protected:
  bool init_from_record() override;

 private:
  void build_meshes();
  void build_collision();
  void outline_chain();
  void release();
};

// One chain per road record, closed exactly when the road is "closed" (a missing key is written
// back as 0), bound to the piece in the collision group.
void tr_roads_to_static_fixture(terrain_obj& piece, nlohmann::json& roads, int group);

}  // namespace race
