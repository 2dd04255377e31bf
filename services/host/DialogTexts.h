#pragma once
#include <array>

#include "runtime/gfx/OwnedSprite.h"

namespace services {

// The shared dialog text images by their fixed index, owned for the run. A rebuild replaces
// all of them at once and deletes the old ones; every rebuild starts a new generation, so an
// entry taken before it (a Ref) resolves to nothing afterwards and can never be drawn again.
// Whoever shows an entry for longer than a frame keeps its index and asks again each draw.
class DialogTexts {
 public:
  static constexpr int kCount = 21;
  using Images = std::array<rt::OwnedSprite, kCount>;

  // One entry as it was when taken.
  struct Ref {
    int index = -1;
    int generation = -1;
    int image = -1;
  };

  // The entry at index now; an empty Ref for an index outside the table.
  Ref take(int index) const;
  // The image of an entry taken earlier: -1 once a rebuild replaced it.
  int image(const Ref& ref) const;
  // The image at index now, -1 for none.
  int image(int index) const;
  const rt::OwnedSprite& operator[](int index) const { return images_.at(index); }
  static constexpr int size() { return kCount; }

  // Deletes every entry that still exists, then keeps the new ones.
  void replace(Images made);
  int generation() const { return generation_; }

 private:
  Images images_;
  int generation_ = 0;
};

}  // namespace services
