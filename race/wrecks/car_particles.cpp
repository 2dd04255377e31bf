/*
 * Maps a picture number to its fixed list of debris rows. The spans view constant tables that last
 * as long as the program, so callers may keep them, and an unknown number gives an empty span that
 * can be looped over without a check.
 */
#include "race/wrecks/car_particles.h"

#include <array>

namespace race {

namespace {

constexpr int kOrangeCar = 77;
constexpr int kPurpleCar = 53;

constexpr std::array<PieceRow, 7> kOrangePieces = {{
    {102, -90, 47, 0}, {102, 90, 47, 0}, {22, 95, -22, 0}, {88, -143, 26, 0},
    {88, 143, 26, 0}, {65, -1, 41, 0}, {143, 7, -42, 0},
}};

constexpr std::array<PieceRow, 8> kPurplePieces = {{
    {13, -64, 45, 0}, {13, 62, 45, 0}, {145, 106, 34, 0}, {11, 0, 35, 0},
    {40, -109, 34, 0}, {156, -71, -20, 168}, {161, 82, -37, -349}, {92, 25, -18, 27},
}};

}  // namespace

std::span<const PieceRow> get_car_particles(int sprite) {
  if (sprite == kOrangeCar) return kOrangePieces;
  if (sprite == kPurpleCar) return kPurplePieces;
  return {};
}

}  // namespace race
