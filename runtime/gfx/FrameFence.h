#pragma once
#include <memory>
#include <utility>

namespace rt {

// Keeps the GL driver at most one frame behind the game, as showing a frame in a window does.
// A run whose frames are never shown would otherwise let the driver queue frame after frame,
// and the software driver holds each queued batch of draws, with the textures it used (freed
// ones too), until it takes that batch's slot for new draws: 15 MiB and more in a race.
class FrameFence {
 public:
  explicit FrameFence(std::weak_ptr<const int> context) : context_(std::move(context)) {}
  ~FrameFence();
  FrameFence(const FrameFence&) = delete;
  FrameFence& operator=(const FrameFence&) = delete;

  // The frame's drawing is all queued: waits until the frame before it is drawn.
  void end_frame();

 private:
  std::weak_ptr<const int> context_;
  void* previous_ = nullptr;  // the fence after the last frame's drawing (a GLsync)
};

}  // namespace rt
