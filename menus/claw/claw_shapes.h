#pragma once
#include <string>

#include "runtime/physics/FixtureDef.h"

namespace rt {
class Instance;
}

namespace menus::claw {

// A fixture description with the machine's material settings.
rt::FixtureDef claw_material(int group, double density, double friction, double restitution, double damping);

// Gives the instance the named picture, scaled so that it covers width x height, and answers
// whether the picture's size was known (without a renderer the scale stays 1).
bool take_picture_sized(rt::Instance& inst, const std::string& sprite_name, double width, double height);

}  // namespace menus::claw
