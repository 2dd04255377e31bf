#pragma once
// One drawing per car style (cars.json "style"): the body in its frame, and the box it reaches.
#include <string>

#include "tools/artgen/CarArt.h"

namespace art {

std::string style_buggy(const CarArt& a, Reach& r);
std::string style_racer(const CarArt& a, Reach& r);
std::string style_rocket(const CarArt& a, Reach& r);
std::string style_sports(const CarArt& a, Reach& r);
std::string style_champion(const CarArt& a, Reach& r);
std::string style_jelly(const CarArt& a, Reach& r);
std::string style_beetle(const CarArt& a, Reach& r);
std::string style_monster(const CarArt& a, Reach& r);
std::string style_jeep(const CarArt& a, Reach& r);
std::string style_truck(const CarArt& a, Reach& r);
std::string style_tractor(const CarArt& a, Reach& r);
std::string style_bus(const CarArt& a, Reach& r);
std::string style_icecream(const CarArt& a, Reach& r);
std::string style_firetruck(const CarArt& a, Reach& r);

}  // namespace art
