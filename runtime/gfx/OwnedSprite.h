#pragma once
#include <memory>

namespace rt {

class Renderer;

// A sprite made for one owner (a text image, a copy of the screen): deleted with its owner.
// Its id can be drawn or put into an instance's sprite_index while the owner lives.
class OwnedSprite {
 public:
  OwnedSprite() = default;
  OwnedSprite(Renderer& renderer, int id);
  ~OwnedSprite() { reset(); }
  OwnedSprite(OwnedSprite&& o) noexcept;
  OwnedSprite& operator=(OwnedSprite&& o) noexcept;
  OwnedSprite(const OwnedSprite&) = delete;
  OwnedSprite& operator=(const OwnedSprite&) = delete;

  int id() const { return id_; }
  explicit operator bool() const { return id_ >= 0; }
  // Deletes the sprite now.
  void reset();
  // Gives the sprite up without deleting it; its id is the caller's to delete.
  int release();

 private:
  Renderer* renderer_ = nullptr;
  std::weak_ptr<const int> alive_;
  int id_ = -1;
};

}  // namespace rt
