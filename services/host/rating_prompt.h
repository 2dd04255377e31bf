#pragma once

namespace rt {
class World;
}

namespace services {

// The rating prompt comes on every third launch, at the launch's first menu entry, and only
// when that entry comes straight from the start room; off iOS also only while the player has
// not yet opened the store page from a rate button (setting "rate").
bool rating_prompt_due(rt::World& world, int first_start);
void offer_rating(rt::World& world, int first_start);

}  // namespace services
