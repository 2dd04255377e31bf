/*
 * Ties a renderer's sprite to one owner by id. An id of -1 means nothing is owned; moves and
 * release() leave it behind, so a sprite is deleted once at most.
 */
#include "runtime/gfx/OwnedSprite.h"

#include <utility>

#include "runtime/gfx/Renderer.h"

namespace rt {

OwnedSprite::OwnedSprite(Renderer& renderer, int id)
    : renderer_(&renderer), alive_(renderer.alive()), id_(id) {}

void OwnedSprite::reset() {
  // A renderer on its way out takes all its sprites with it.
  if (id_ >= 0 && renderer_ && !alive_.expired()) renderer_->delete_sprite(id_);
  id_ = -1;
}

int OwnedSprite::release() { return std::exchange(id_, -1); }

OwnedSprite::OwnedSprite(OwnedSprite&& o) noexcept
    : renderer_(o.renderer_), alive_(std::move(o.alive_)), id_(std::exchange(o.id_, -1)) {}

OwnedSprite& OwnedSprite::operator=(OwnedSprite&& o) noexcept {
  if (this != &o) {
    // The sprite held so far is deleted before its id is overwritten.
    reset();
    renderer_ = o.renderer_;
    alive_ = std::move(o.alive_);
    id_ = std::exchange(o.id_, -1);
  }
  return *this;
}

}  // namespace rt
