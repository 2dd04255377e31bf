#pragma once
#include <string>
#include <vector>

namespace rt {

class World;

// Sprite number of the picture that stands in for one that cannot be loaded.
inline constexpr int kPlaceholderSprite = 4;

// Registers the asset list's sprites (decoded on first use) and shaders (compiled on first
// look-up) with the world's renderer. Numbered sprites keep their numbers; named-only ones follow the highest number.
// Sprite 4 is always there: when the list has none, a plain built-in picture.
void load_asset_registry(World& world);

// Starts decoding the named sprites of the asset list on threads of their own, so that the
// pictures of the first screen are ready by the time the window is: call it before the
// window opens. load_asset_registry hands the pictures to their sprites.
void decode_ahead(World& world, const std::vector<std::string>& sprite_names);

// Ids by asset name; -1 when there is none of that name.
int sprite_named(World& world, const std::string& name);
int shader_named(World& world, const std::string& name);

}  // namespace rt
