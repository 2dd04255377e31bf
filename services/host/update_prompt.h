#pragma once
#include <nlohmann/json_fwd.hpp>

namespace rt {
class World;
}

namespace services {

// The store's flexible update prompt, offered after a menu entry while fewer than 2 prompts
// have been closed and more than 2 days have passed since the last close (upd.map).
bool update_prompt_due(rt::World& world);
void update_check(rt::World& world);  // asks for the prompt when it is due
// The prompt's answers, "Update" callbacks; any other message is ignored.
void on_update_answer(rt::World& world, const nlohmann::json& message);

}  // namespace services
