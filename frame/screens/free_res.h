#pragma once
#include "runtime/core/Instance.h"

namespace frame {

// Carries a screen change through the transit room: frees the run-time images there and
// goes on to the target one frame later. Ends at the target's room start.
class free_res : public rt::Instance {
 public:
  void on_create() override;
  void on_room_start() override;
  void on_timer(int timer) override;
  void on_draw() override {}

  int rmm = -1;   // target room; -1 none
  int type = -1;  // transition type
};

}  // namespace frame
