#pragma once
#include <string>

#include "frame/buttons/btn.h"

namespace services {

// An answer of the parental gate: it shows its number and, once pressed, hands it to the gate.
class capBtn : public frame::btn {
 public:
  void on_create() override;
  void on_draw() override;
  void click() override;

  std::string ind;  // the label
  int num = 0;
  rt::InstanceId gate = rt::kNoInstance;
};

}  // namespace services
