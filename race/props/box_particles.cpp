/*
 * Holds the debris layouts of the box pictures and finds one by the picture's exact name. The
 * returned references point to constant tables that last as long as the program, so a caller can
 * keep a span over them.
 */
#include "race/props/box_particles.h"

namespace race {

namespace {

// Offsets are for an unturned box, with y growing downwards: {46, 6, -7, 0} puts "spr_debris_46" 6
// right of the centre and 7 above it.
const std::vector<PieceRow> kWood = {
    {99, 0, 2, 0},     {46, 6, -7, 0},     {1, -13, -17, 0},   {35, 6, 13, 0},   {72, -10, 21, 0},
    {39, 17, -19, 0},  {117, -49, 12, 0},  {134, -49, -19, 0}, {104, 48, -8.5, 0}, {24, 48, 14.5, 0},
    {119, -19, -49, 0}, {82, 22, -49, 0},  {120, -33, 49, 0},  {86, 10, 49, 0},
};
const std::vector<PieceRow> kGift = {
    {163, 12, -26, 0}, {51, 21, 18, 0},   {16, 0, 0, 0},      {67, 10, -14, 0},   {138, -7, 17, 0},
    {7, 49, 8.5, 0},   {93, 50, -24.5, 0}, {26, -48, 26, 0},  {59, -48, -21, 0},  {152, -29, -48, 0},
    {147, 24, -48, 0}, {38, 12, 48, 0},   {114, -24, 48, 0},
};
const std::vector<PieceRow> kToy = {
    {131, 28, 35, 0},  {6, 40, 16, 0},    {171, 4, 32, 0},   {166, 30, -3, 0},  {29, 6, -28, 0},
    {54, -23, 0, 0},   {64, -23, 29, 0},  {19, 32, -24, 0},  {125, 12, -19, 0}, {15, -28, -21, 0},
    {66, -31, -40, 0}, {79, -47, 24, 0},  {168, -47, -11, 0}, {58, 45, 20, 0},  {124, 45, -13, 0},
    {113, 19, -46, 0}, {154, -20, -46, 0}, {87, -11, 45, 0},  {162, 15, 46, 0},
};
// Gives unknown names something to refer to; a loop over it simply makes no pieces.
const std::vector<PieceRow> kNone;

}  // namespace

const std::vector<PieceRow>& get_box_particles(std::string_view box_picture) {
  if (box_picture == "spr_box_wood") return kWood;
  if (box_picture == "spr_box_gift") return kGift;
  if (box_picture == "spr_box_toy") return kToy;
  return kNone;
}

}  // namespace race
