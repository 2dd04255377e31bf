#pragma once
#include <string_view>

namespace rt {
class World;
}

namespace menus {

// A number of the progress store; fallback when the key is missing or not a number (a
// damaged or older store must not stop a screen from building).
long long progress_number(rt::World& world, std::string_view key, long long fallback = 0);
void set_progress_number(rt::World& world, std::string_view key, long long value);

long long money(rt::World& world);
// Adds coins in memory; the next save of the store keeps them.
void add_money(rt::World& world, long long coins);

}  // namespace menus
