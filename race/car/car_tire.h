#pragma once
#include "runtime/core/Instance.h"
#include "runtime/core/Ref.h"
#include "runtime/physics/Body.h"

namespace race {

class race_car;

// One wheel of a race car (an opponent's; the player's wheels are player_tire): its circle
// fixture, whether it touched the ground this frame, the dust it throws while its car drives,
// and the angular damping a mud patch raised coming back on timer 0.
class car_tire : public rt::Instance {
 public:
  rt::Ref<race_car> car_id;
  rt::FixtureId fixture = rt::kNoFixture;
  bool grounded = false;
  double initial_ang_damp = 0;

  // Makes and binds this wheel's circle fixture (group 1 for the player's car, -1 for an
  // opponent's, from the spawn values); kNoFixture when the room cannot take it.
  rt::FixtureId create_tire(double radius, double density, double friction, double linear_damping,
                            double angular_damping, double restitution);

  void on_create() override;
  void on_destroy() override;
  void on_timer(int timer) override;
  void on_begin_step() override;
  void on_room_end() override;
  void on_draw() override;
  void on_contact(rt::Instance& other) override;
  bool handles_contact_with(const rt::Instance& other) const override;

 protected:
  // Called for every step of contact with the ground.
  void touch_ground();

 private:
  void throw_dust();
  void release_fixture();
};

}  // namespace race
