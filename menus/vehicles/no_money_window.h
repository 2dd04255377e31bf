#pragma once
#include "runtime/core/Instance.h"

namespace menus {

// The not-enough-coins window, with its button below its centre.
class no_money_window : public rt::Instance {
 public:
  void on_create() override;
  void on_destroy() override;
  void on_draw() override;

  rt::InstanceId button = rt::kNoInstance;
};

}  // namespace menus
