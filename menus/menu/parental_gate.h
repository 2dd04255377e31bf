#pragma once

namespace rt {
class Instance;
}

namespace menus {

inline constexpr int kGatePassed = 14;  // the caller's user event once the gate is passed

// Puts the parental gate in front of what caller does on its user event 14.
void ask_parental_gate(rt::Instance& caller);

}  // namespace menus
