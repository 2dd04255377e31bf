#pragma once
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace sdk {

// What the remote asset service's stand-in keeps between calls (PlatformState holds it).
struct RemoteAssets {
  // The listing under way: its names and the next one to hand out.
  std::vector<std::string> listing;
  std::size_t next = 0;

  // Packs that only the store has until they are downloaded ("sound/fr").
  std::set<std::string> off_device;
  // Downloads fail once this share of the pack has come; none: they complete.
  std::optional<double> fail_at;

  // The running download; an empty path when none runs.
  std::string path;
  std::int64_t total_size = 0;
  int frames = 0;  // frames it has run
};

}  // namespace sdk
