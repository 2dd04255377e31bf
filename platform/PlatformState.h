#pragma once
#include <cstdint>
#include <optional>

#include "platform/RemoteAssets.h"

namespace sdk {

// The platform stand-ins' globals: what the desktop build cannot ask a phone's system for,
// kept settable so tests and scripted runs can put the game offline or on a chosen date.
struct PlatformState {
  bool online = true;
  std::optional<std::int64_t> fixed_now;  // seconds since the epoch; empty: the system clock
  int rating_prompts = 0, store_reviews = 0, update_prompts = 0;  // asked of the store stand-ins
  RemoteAssets remote_assets;
};

}  // namespace sdk
