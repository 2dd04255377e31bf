/*
 * Paces the update prompt through the values in updMap. A check asks for the prompt only when both
 * the time since the last close and the number of closes allow it, and the answers write the
 * values that the next check reads. A flexible close puts the next prompt off, while the
 * "Last_ver" answer resets the record so that counting starts afresh.
 */
#include "services/host/update_prompt.h"

#include <nlohmann/json.hpp>
#include <string>

#include "frame/FrameState.h"
#include "frame/logging.h"
#include "frame/stores/store_values.h"
#include "frame/stores/stores.h"
#include "platform/clock.h"
#include "platform/store_prompts.h"
#include "services/host/callback_text.h"
#include "runtime/core/World.h"
#include "services/host/date_time_text.h"

namespace services {

namespace {

// In seconds, 172800. The comparison in update_prompt_due is strict, so at exactly two days the
// prompt is not yet due.
constexpr std::int64_t kDaysBetweenPrompts = 2 * 24 * 60 * 60;
constexpr long long kMostClosedPrompts = 2;

long long closed_prompts(const nlohmann::json& upd) {
  return frame::whole_within(upd.value("flexible_start", nlohmann::json(0)), 0, frame::kMaxCounter, 0);
}

// The last close; a date that cannot be read counts as never, as the default does.
std::int64_t last_close(rt::World& world, const nlohmann::json& upd) {
  // Dereferenced without a test, so kNeverShown must stay a text that parse_date_time can read.
  const auto never = *parse_date_time(frame::kNeverShown);
  auto value = upd.find("last_showFlex");
  if (value == upd.end() || !value->is_string()) return never;
  if (auto date = parse_date_time(value->get<std::string>())) return *date;
  frame::sd(world, "UPDATE: unreadable last_showFlex, taken as never");
  return never;
}

}  // namespace

bool update_prompt_due(rt::World& world) {
  const auto& upd = world.state<frame::FrameState>().updMap;
  return last_close(world, upd) + kDaysBetweenPrompts < sdk::now(world) && closed_prompts(upd) < kMostClosedPrompts;
}

void update_check(rt::World& world) {
  if (update_prompt_due(world)) sdk::popUP_update(world, 0);
}

void on_update_answer(rt::World& world, const nlohmann::json& m) {
  if (callback_text(m, "id") != "Update") return;
  const std::string event = callback_text(m, "event");
  auto& upd = world.state<frame::FrameState>().updMap;
  if (event == "Flexible_close") {
    upd["last_showFlex"] = date_time_text(sdk::now(world));
    // With 1 stored this writes 2, which is no longer below kMostClosedPrompts, so the prompt
    // stays away until "Last_ver" sets the count back to 0.
    upd["flexible_start"] = closed_prompts(upd) + 1;
    frame::save_update_store(world);
  } else if (event == "Immediate_close") {
    upd["immediate_start"] = 1;
  } else if (event == "Last_ver") {
    frame::sd(world, "last version!");
    upd["flexible_start"] = 0;
    upd["immediate_start"] = 0;
    upd["last_showFlex"] = frame::kNeverShown;
    frame::save_update_store(world);
  }
}

}  // namespace services
