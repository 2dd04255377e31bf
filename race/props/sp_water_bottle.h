#pragma once
#include <cstdint>
#include <string>

#include "race/props/road_prop.h"

namespace race {

// A water bottle standing on the road, its liquid one of four colours; the player's car bursts
// it and the liquid splashes over the screen in the bottle's own colour.
class sp_water_bottle : public road_prop {
 public:
  struct Liquid {
    const char* name;
    std::uint32_t rgb;
  };
  static constexpr Liquid kLiquids[] = {
      {"blue", 0x6CDFE0}, {"orange", 0xF37904}, {"purple", 0xCF00D5}, {"red", 0xD71C0A}};
  static constexpr int kBurstSounds[] = {18, 28};

  int color = 0;  // index into kLiquids

  void on_create() override;
  void on_timer(int timer) override;
  void draw_prop() override;
  void touched_by_player_body(race_car&) override { collide(); }
  void touched_by_player_wheel(player_tire&) override { collide(); }
  void collide();

 private:
  void bind_bottle();
};

}  // namespace race
