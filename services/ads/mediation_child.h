#pragma once
#include "runtime/core/Instance.h"

namespace services {

// The lasting ad-mediation controller: keeps room_pre, the room left last.
class mediation_child : public rt::Instance {
 public:
  void on_create() override;
  void on_room_end() override;
  void on_draw() override {}

  int int_load = 0;
};

}  // namespace services
