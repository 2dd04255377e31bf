#pragma once

namespace frame {

// Transition kinds: 0 (and anything but 1 and -1) cross-fade, 1 slide with blur, -1 none.
inline constexpr int kCrossFade = 0;
inline constexpr int kSlide = 1;
inline constexpr int kNoTransition = -1;

}  // namespace frame
