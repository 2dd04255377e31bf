#pragma once
#include "race/car/car_prop.h"
#include "race/terrain/map_object.h"
#include "runtime/physics/FixtureDef.h"

namespace race {

// A prop the map places on the road that the player's car reacts to. A prop that the car takes
// or breaks goes at once, and a body and wheels touching it in the same step take it once.
class road_prop : public map_object, public car_prop {
 public:
  // Only a prop that may reach into the camera's view is drawn: most of a track's props are
  // off the screen at any time.
  void on_draw() final;
  void touched_by_player_body(race_car&) override {}
  void touched_by_player_wheel(player_tire&) override {}

 protected:
  // Its picture, as the prop is; a prop drawn otherwise answers this.
  virtual void draw_prop();
  // True the first time only; the prop is removed.
  bool take();
  // A still sensor the size of the prop's picture: the car passes through and is told. A round
  // one is for a prop that is never turned.
  void bind_picture_sensor(bool round);
  // The record's "angle" as the body's rotation, when the record has one.
  void turn_as_recorded();

 private:
  bool near_view();
  // How far the picture may reach from the prop's place, as last worked out, and what for.
  double reach();
  struct Reach {
    int sprite = -1;
    double xscale = 0, yscale = 0;
    double distance = 0;
  } reach_;
  bool taken_ = false;
};

}  // namespace race
