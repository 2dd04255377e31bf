/*
 * Makes images on demand and drops them all together when the maker is replaced. Every look-up
 * ends in entry, after a range check.
 */
#include "services/host/DialogTexts.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace services {

namespace {

bool in_table(int index) { return index >= 0 && index < DialogTexts::kCount; }

}  // namespace

const rt::OwnedSprite& DialogTexts::entry(int index) const {
  if (!made_[index] && make_) {
    // Marked before the call, so an entry whose maker gives an empty sprite is not asked for again
    // in this generation.
    made_[index] = true;
    images_[index] = make_(index);
  }
  return images_[index];
}

DialogTexts::Ref DialogTexts::take(int index) const {
  if (!in_table(index)) return {};
  return {index, generation_, entry(index).id()};
}

int DialogTexts::image(const Ref& ref) const {
  // The generation is tested first, so an outdated Ref never causes an image to be made.
  if (!in_table(ref.index) || ref.generation != generation_) return -1;
  return entry(ref.index).id();
}

int DialogTexts::image(int index) const { return in_table(index) ? entry(index).id() : -1; }

const rt::OwnedSprite& DialogTexts::operator[](int index) const {
  if (!in_table(index)) throw std::out_of_range("DialogTexts: no entry " + std::to_string(index));
  return entry(index);
}

void DialogTexts::replace(Maker make) {
  for (auto& old : images_) old.reset();
  made_.fill(false);
  make_ = std::move(make);
  ++generation_;
}

}  // namespace services
