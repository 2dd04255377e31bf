#pragma once
#include <string>

namespace rt {
class World;
}

namespace race {

// A landscape picture as the image cache keeps it (by name, freed at the next screen change),
// loaded with the clear rows at its top left out: most of a hill picture is sky, and a
// picture's texture is held in the game's own memory by a software renderer.
struct ParallaxPicture {
  int sprite = -1;
  int rows_cut = 0;  // clear rows left out at the top; 0 for a picture loaded whole
};

// The origin of a cut picture stays the whole picture's centre, counted from its first row
// kept. A picture that cannot be read the cut way goes the image cache's usual way (whole,
// or the placeholder with its log line).
ParallaxPicture load_parallax_picture(rt::World& world, const std::string& cache_name, const std::string& path);

// Forgets the cuts of pictures that are gone.
void forget_freed_parallax_pictures(rt::World& world);

}  // namespace race
