/*
 * Decides whether a rating request is due and passes it to the platform's own prompt.
 */
#include "services/host/rating_prompt.h"

#include <nlohmann/json.hpp>

#include "frame/FrameState.h"
#include "frame/screens/room_numbers.h"
#include "frame/stores/store_values.h"
#include "platform/store_prompts.h"
#include "runtime/core/Launch.h"
#include "runtime/core/World.h"

namespace services {

namespace {

bool on_ios(rt::World& world) { return world.state<rt::Launch>().os == rt::kOsIos; }

bool store_page_opened(const frame::FrameState& s) {
  // A missing "rate" setting is read as 0.
  return frame::whole_within(s.setting.value("rate", nlohmann::json(0)), 0, 1, 0) == 1;
}

}  // namespace

bool rating_prompt_due(rt::World& world, int first_start) {
  const auto& s = world.state<frame::FrameState>();
  // All three conditions must hold: run_count 6 can pass, 7 cannot.
  if (s.run_count % 3 != 0 || first_start != 1 || s.room_pre != frame::room::start_room) return false;
  // On iOS the "rate" setting is not consulted.
  return on_ios(world) || !store_page_opened(s);
}

void offer_rating(rt::World& world, int first_start) {
  // The test is made here too, so a caller need not ask first.
  if (!rating_prompt_due(world, first_start)) return;
  if (on_ios(world)) {
    sdk::request_store_review(world);
  } else {
    sdk::Rate_new(world);
  }
}

}  // namespace services
