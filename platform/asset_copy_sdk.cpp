/*
 * Posts the copy report after a short delay, on Android alone.
 */
#include "platform/asset_copy_sdk.h"

#include <nlohmann/json.hpp>

#include "runtime/core/Launch.h"
#include "runtime/core/World.h"

namespace sdk {

void AssetCopy_start(rt::World& world) {
  if (world.state<rt::Launch>().os != rt::kOsAndroid) return;
  world.post_async({{"id", "assets_copy"}}, kAssetCopyFrames);
}

}  // namespace sdk
