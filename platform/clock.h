#pragma once
#include <cstdint>

namespace rt {
class World;
}

namespace sdk {

// The date the game reads: the system clock unless a test or script fixed it.
std::int64_t now(rt::World& world);  // seconds since the epoch
int calendar_year(rt::World& world);  // in the local time zone
void set_now(rt::World& world, std::int64_t seconds_since_epoch);
void use_system_clock(rt::World& world);

}  // namespace sdk
