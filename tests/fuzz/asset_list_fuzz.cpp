// Feeds arbitrary bytes to the asset-list reader: a list (bad entries dropped and named) or a
// refusal, never a crash; no entry it keeps may lead out of the data folder.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/assets/AssetManifest.h"
#include "runtime/storage/StoragePaths.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string problem;
  auto list = rt::parse_asset_list(std::string_view(reinterpret_cast<const char*>(data), size), &problem);
  if (!list) {
    if (problem.empty()) __builtin_trap();
    return 0;
  }
  for (const auto& s : list->sprites)
    if (!s.file.empty() && !rt::is_contained_relative(s.file)) __builtin_trap();
  return 0;
}
