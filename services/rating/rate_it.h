#pragma once
#include "services/rating/store_button.h"

namespace services {

// The game's own store page; the trip is remembered in the settings. Offline: "no_inet".
class rate_it : public store_button {
 public:
  void on_create() override;
  void click() override;
};

}  // namespace services
