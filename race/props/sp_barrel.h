#pragma once
#include "race/props/breakable_prop.h"

namespace race {

// A barrel on the road, blue, pink or purple, that the player's car knocks into one broken
// barrel of its colour. Maps do not place barrels today; the type stands ready for them.
class sp_barrel : public breakable_prop {
 public:
  static constexpr int kSound = 24;
  static constexpr double kDensity = 0.3;
  static constexpr const char* kOwnPicture = "spr_blue_barrel_full";

  void on_create() override;

 protected:
  double density() const override { return kDensity; }
  int sound() const override { return kSound; }
  std::span<const PieceRow> pieces() const override;
  void count_break(PropTally& tally) const override { ++tally.barrels; }
};

}  // namespace race
