#pragma once

namespace rt {
class World;
}

namespace sdk {

// The Android asset service's stand-in. On a device the service copies the shipped asset
// packs by itself at every start and reports it once with {"id": "assets_copy"}; here the
// packs already sit in the data folder, so the report only takes a moment. Other systems
// have no such service and get no report.
void AssetCopy_start(rt::World& world);

inline constexpr int kAssetCopyFrames = 30;

}  // namespace sdk
