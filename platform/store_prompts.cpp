/*
 * Answers each store request by raising its own counter in PlatformState and writing one log line.
 * It posts no callback, so a caller hears nothing back from these functions themselves.
 */
#include "platform/store_prompts.h"

#include <string>

#include "platform/PlatformState.h"
#include "runtime/core/World.h"

namespace sdk {

void Rate_new(rt::World& world) {
  ++world.state<PlatformState>().rating_prompts;
  world.log().line("store: rating prompt requested");
}

void request_store_review(rt::World& world) {
  ++world.state<PlatformState>().store_reviews;
  world.log().line("store: store review requested");
}

void popUP_update(rt::World& world, int mode) {
  ++world.state<PlatformState>().update_prompts;
  world.log().line("store: update prompt requested (mode " + std::to_string(mode) + ")");
}

}  // namespace sdk
