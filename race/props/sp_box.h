#pragma once
#include "race/props/breakable_prop.h"

namespace race {

// A box on the road that the player's car smashes into the pieces drawn for its picture.
// Maps do not place boxes today; the type stands ready for them.
class sp_box : public breakable_prop {
 public:
  static constexpr int kSound = 2;
  static constexpr double kDensity = 0.1;

 protected:
  double density() const override { return kDensity; }
  int sound() const override { return kSound; }
  std::span<const PieceRow> pieces() const override;
  void count_break(PropTally& tally) const override { ++tally.boxes; }
};

}  // namespace race
