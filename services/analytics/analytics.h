#pragma once
#include "runtime/core/Instance.h"

namespace services {

// The lasting analytics host: reports the launch.
class analytics : public rt::Instance {
 public:
  void on_create() override;
  void on_draw() override {}
};

}  // namespace services
