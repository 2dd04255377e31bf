#include "runtime/gfx/FrameFence.h"

#include "runtime/gfx/Gl.h"

namespace rt {

namespace {

// A frame takes milliseconds; the bound only keeps a lost context from stopping the game.
constexpr GLuint64 kWaitNanoseconds = 5'000'000'000;

}  // namespace

FrameFence::~FrameFence() {
  if (previous_ && !context_.expired()) gl::api().DeleteSync(static_cast<GLsync>(previous_));
}

void FrameFence::end_frame() {
  const auto& g = gl::api();
  GLsync now = g.FenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  if (previous_) {
    auto before = static_cast<GLsync>(previous_);
    g.ClientWaitSync(before, GL_SYNC_FLUSH_COMMANDS_BIT, kWaitNanoseconds);
    g.DeleteSync(before);
  }
  previous_ = now;
}

}  // namespace rt
