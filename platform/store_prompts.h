#pragma once

namespace rt {
class World;
}

namespace sdk {

// The store's own prompts. The desktop build has no store: each stand-in logs the request and
// counts it in PlatformState. The update prompt's answers are "Update" callbacks with an
// "event" ("Flexible_close", "Immediate_close", "Last_ver"), which scripts and tests post.
void Rate_new(rt::World& world);              // the rating prompt
void request_store_review(rt::World& world);  // the iOS store-review request
void popUP_update(rt::World& world, int mode);  // 0: the flexible update prompt

}  // namespace sdk
