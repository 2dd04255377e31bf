#pragma once

namespace rt {
class World;
}

namespace sdk {

// The in-app update prompt's stand-in. The desktop build has nothing to update, so it shows
// nothing; it counts the prompts asked for and, when the script says the player closes them,
// answers each with {"id": "Update", "event": "Flexible_close"} after kAnswerFrames.
void popUP_update(rt::World& world, int mode);

}  // namespace sdk
