/*
 * Turns each event into a JSON object and appends it to the size-limited log in the save folder. A
 * failed write is noted in the world's log and the game goes on.
 */
#include "platform/analytics_sdk.h"

#include <nlohmann/json.hpp>

#include "runtime/core/World.h"
#include "runtime/storage/LineLog.h"
#include "runtime/storage/StoragePaths.h"

namespace sdk {

namespace {

void append(rt::World& world, const nlohmann::json& line) {
  const auto& paths = world.state<rt::StoragePaths>();
  auto file = paths.save_file(kAnalyticsFile);
  if (!file || !paths.ensure_save_dir()) return;
  std::string why;
  // Invalid UTF-8 is replaced, as dump would otherwise throw.
  if (!rt::LineLog(*file, kMaxAnalyticsBytes)
           .append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), &why))
    world.log().line(std::string("analytics: cannot write ") + kAnalyticsFile + " (" + why + ")");
}

}  // namespace

void Analytics_reportEvent(rt::World& world, const std::string& name) { append(world, {{"event", name}}); }

void Analytics_reportEvent_ext(rt::World& world, const std::string& name, const std::string& json_text) {
  // The caller's JSON is kept as a string, not parsed.
  append(world, {{"event", name}, {"json", json_text}});
}

}  // namespace sdk
