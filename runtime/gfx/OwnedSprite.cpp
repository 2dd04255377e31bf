#include "runtime/gfx/OwnedSprite.h"

#include <utility>

#include "runtime/gfx/Renderer.h"

namespace rt {

OwnedSprite::OwnedSprite(Renderer& renderer, int id)
    : renderer_(&renderer), context_(renderer.context()), id_(id) {}

void OwnedSprite::reset() {
  // The renderer is gone when its context is: the sprite went with it.
  if (id_ >= 0 && renderer_ && !context_.expired()) renderer_->delete_sprite(id_);
  id_ = -1;
}

int OwnedSprite::release() { return std::exchange(id_, -1); }

OwnedSprite::OwnedSprite(OwnedSprite&& o) noexcept
    : renderer_(o.renderer_), context_(std::move(o.context_)), id_(std::exchange(o.id_, -1)) {}

OwnedSprite& OwnedSprite::operator=(OwnedSprite&& o) noexcept {
  if (this != &o) {
    reset();
    renderer_ = o.renderer_;
    context_ = std::move(o.context_);
    id_ = std::exchange(o.id_, -1);
  }
  return *this;
}

}  // namespace rt
