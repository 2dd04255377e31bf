#pragma once
#include <array>

namespace services {

// The services subsystem's globals.
struct ServicesState {
  int show_age_window = 0;  // 0 none requested, 1 requested by the ad SDK, 2 shown this run
  // The shared dialog text images by fixed index; -1 where none is made.
  std::array<int, 21> spr_text = [] {
    std::array<int, 21> a{};
    a.fill(-1);
    return a;
  }();
};

}  // namespace services
