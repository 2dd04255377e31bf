#pragma once

namespace rt {
class World;
}

namespace services {

// The adult's confirmed age, in whole years, for the ad SDK and analytics.
void on_age_confirmed(rt::World& world, int age);

}  // namespace services
