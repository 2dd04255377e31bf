#pragma once

namespace frame {

// The table sources as the build found them (generated from frame/scripts/).
extern const char* const kTextPositionSource;
extern const char* const kPicPositionSource;
extern const char* const kBtnPositionSource;

}  // namespace frame
