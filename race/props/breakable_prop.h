#pragma once
#include <span>
#include <string>

#include "race/props/PieceRow.h"
#include "race/props/PropTally.h"
#include "race/props/road_prop.h"

namespace race {

// A prop that stands on the road as one loose box the size of its picture until the player's
// car smashes it into debris pieces (boxes and barrels). One step after it is made it takes the
// picture its record names and the record's turn.
class breakable_prop : public road_prop {
 public:
  void on_create() override;
  void on_timer(int timer) override;
  void touched_by_player_body(race_car&) override { collide(); }
  void touched_by_player_wheel(player_tire&) override { collide(); }
  // Breaks it, once: its pieces fly off with the car, its sound plays and it goes.
  void collide();

  std::string picture;  // the record's "sprite", or the prop's own

 protected:
  // Of the prop and of its pieces alike.
  virtual double density() const = 0;
  virtual int sound() const = 0;
  // Laid out about the prop's centre and turned with it.
  virtual std::span<const PieceRow> pieces() const = 0;
  virtual void count_break(PropTally& tally) const = 0;

 private:
  void set_up();
};

}  // namespace race
