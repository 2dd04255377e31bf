// Feeds arbitrary text to the map's quick JSON reader beside the library's parser: whatever the
// reader takes, the library must take too and read to the same tree.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "race/map/MapJsonReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto plain = race::read_plain_json(text);
  if (!plain) return 0;
  const auto library = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (library.is_discarded() || library.dump() != plain->dump()) __builtin_trap();
  return 0;
}
