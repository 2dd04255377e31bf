#pragma once
#include <numbers>

namespace rt {

// A point or a vector in room pixels; y grows down the screen.
struct PhysicsVec {
  double x = 0, y = 0;
};

namespace physics_units {

// Sixty pixels to the metre keeps cars (about 300 px) and wheels (about 30 px) within the sizes
// the solver handles best, and at 60 frames a second one pixel per frame is one metre per second.
// The solver works with y pointing down the screen, so its counter-clockwise angles are the
// game's clockwise ones and no sign changes are needed at the boundary.
inline constexpr double kPixelsPerMetre = 60;

inline constexpr double to_metres(double px) { return px / kPixelsPerMetre; }
inline constexpr double to_pixels(double metres) { return metres * kPixelsPerMetre; }
inline constexpr double to_radians(double degrees) { return degrees * std::numbers::pi / 180; }
inline constexpr double to_degrees(double radians) { return radians * 180 / std::numbers::pi; }

// The solver's own tolerance for points that count as one (its linear slop), in pixels, with a
// little margin so that points it would reject never reach it.
inline constexpr double kMinPointGap = 0.005 * kPixelsPerMetre * 1.05;

}  // namespace physics_units
}  // namespace rt
