#pragma once
#include <array>
#include <functional>

#include "runtime/gfx/OwnedSprite.h"

namespace services {

// The shared dialog text images by their fixed index, owned for the run. An entry's image is
// made the first time somebody asks for it: the first screens show none of them, and a
// language change then costs only the texts that are shown again. A rebuild deletes every
// image made so far and starts a new generation, so an entry taken before it (a Ref) resolves
// to nothing afterwards and can never be drawn again. Whoever shows an entry for longer than a
// frame keeps its index and asks again each draw.
class DialogTexts {
 public:
  static constexpr int kCount = 21;
  // Makes the image of one entry; an empty sprite for an index that has no text.
  using Maker = std::function<rt::OwnedSprite(int index)>;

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
  const rt::OwnedSprite& operator[](int index) const;
  static constexpr int size() { return kCount; }

  // Deletes every entry made so far; later entries come from make.
  void replace(Maker make);
  int generation() const { return generation_; }

 private:
  const rt::OwnedSprite& entry(int index) const;

  Maker make_;
  // Made on first ask, which a const look-up may be.
  mutable std::array<rt::OwnedSprite, kCount> images_;
  mutable std::array<bool, kCount> made_{};
  int generation_ = 0;
};

}  // namespace services
