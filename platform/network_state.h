#pragma once

namespace rt {
class World;
}

namespace sdk {

// The network-state stand-in: the desktop build is always offline in fact (nothing leaves
// the machine), but the game behaves as a phone's online build unless this says otherwise,
// so the offline paths ("no_inet") can be scripted and tested.
bool is_online(rt::World& world);
void set_online(rt::World& world, bool online);

}  // namespace sdk
