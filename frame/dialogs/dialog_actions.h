#pragma once
#include <string>

namespace rt {
class World;
}

namespace frame {

// The action scripts of dialog buttons by name: the frame's own ("ok", "no_exit",
// "yes_exit") and those other subsystems register in FrameLinks::actions.
void run_dialog_action(rt::World& world, const std::string& name);

// Sends close to every open dialog.
void ok(rt::World& world);
void no_exit(rt::World& world);
// Ends the game.
void yes_exit(rt::World& world);

}  // namespace frame
