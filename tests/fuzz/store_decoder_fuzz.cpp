// Feeds arbitrary bytes to the store decoder twice: as a file found on disc, and as the body of
// a store with a valid checksum, so that the JSON behind the checksum is reached too. Whatever
// it accepts must save and load back unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/storage/ProtectedStore.h"

namespace ps = rt::protected_store;

static void check_round_trip(const std::optional<nlohmann::json>& map) {
  if (!map) return;
  if (!map->is_object()) __builtin_trap();
  auto again = ps::decode(ps::encode(*map));
  if (!again || *again != *map) __builtin_trap();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  check_round_trip(ps::decode(text));
  std::string_view body = text;
  while (!body.empty() && (body.back() == ' ' || body.back() == '\n' || body.back() == '\r' || body.back() == '\t'))
    body.remove_suffix(1);
  check_round_trip(ps::decode(ps::seal(body)));
  return 0;
}
