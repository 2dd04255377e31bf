#pragma once
#include "services/rating/store_button.h"

namespace services {

// The maker's page of games in the store; it changes no setting. Offline: "no_inet".
class btnOther : public store_button {
 public:
  void on_create() override;
  void click() override;
};

}  // namespace services
