#pragma once

namespace rt {
class World;
}

namespace services {

// The age gate confirmed an adult's answer: the age in whole years goes to the ad SDK and
// to analytics.
void on_age_confirmed(rt::World& world, int age);

}  // namespace services
