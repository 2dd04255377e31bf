#pragma once
#include "runtime/core/Instance.h"

namespace race {

// The track's left end: a static box 10 px wide and 2048 px tall that no car passes.
class invisible_wall : public rt::Instance {
 public:
  void on_create() override;
  void on_draw() override {}
};

}  // namespace race
