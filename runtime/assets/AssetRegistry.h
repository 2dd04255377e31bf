#pragma once
#include <string>

namespace rt {

class World;

// Sprite number of the picture that stands in for one that cannot be loaded.
inline constexpr int kPlaceholderSprite = 4;

// Registers the asset list's sprites (decoded on first use) and shaders with the world's
// renderer. Numbered sprites keep their numbers; named-only ones follow the highest number.
// Sprite 4 is always there: when the list has none, a plain built-in picture.
void load_asset_registry(World& world);

// Ids by asset name; -1 when there is none of that name.
int sprite_named(World& world, const std::string& name);
int shader_named(World& world, const std::string& name);

}  // namespace rt
