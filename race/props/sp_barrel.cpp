/*
 * Gives a barrel its blue picture at creation and finds its broken piece by matching the current
 * picture against a small table.
 */
#include "race/props/sp_barrel.h"

#include <array>
#include <string_view>

#include "frame/draw/draw.h"

namespace race {

namespace {

struct BrokenBarrel {
  std::string_view picture;
  std::array<PieceRow, 1> piece;  // at the barrel's centre, turned as the barrel
};

constexpr BrokenBarrel kBroken[] = {
    {"spr_blue_barrel_full", {{{132, 0, 0, 0}}}},
    {"spr_pink_barrel_full", {{{128, 0, 0, 0}}}},
    {"spr_purple_barrel_full", {{{111, 0, 0, 0}}}},
};

}  // namespace

void sp_barrel::on_create() {
  // The base handler goes first, so the picture set below is the one that stands.
  breakable_prop::on_create();
  picture = kOwnPicture;
  sprite_index = frame::sprite_named(world(), picture);
}

// The span views the static table, so it outlives the barrel. A picture absent from the table
// yields an empty span.
std::span<const PieceRow> sp_barrel::pieces() const {
  for (const BrokenBarrel& b : kBroken)
    if (b.picture == picture) return b.piece;
  return {};
}

}  // namespace race
