#include "services/host/DialogTexts.h"

#include <utility>

namespace services {

namespace {

bool in_table(int index) { return index >= 0 && index < DialogTexts::kCount; }

}  // namespace

DialogTexts::Ref DialogTexts::take(int index) const {
  if (!in_table(index)) return {};
  return {index, generation_, images_[index].id()};
}

int DialogTexts::image(const Ref& ref) const {
  if (!in_table(ref.index) || ref.generation != generation_) return -1;
  return images_[ref.index].id();
}

int DialogTexts::image(int index) const { return in_table(index) ? images_[index].id() : -1; }

void DialogTexts::replace(Images made) {
  for (auto& old : images_) old.reset();
  images_ = std::move(made);
  ++generation_;
}

}  // namespace services
