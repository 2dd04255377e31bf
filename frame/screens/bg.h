#pragma once
#include "frame/touch/back_key.h"
#include "runtime/core/Instance.h"

namespace frame {

// The full-screen background of the menu-type rooms; the back key in the menu opens "exit".
class bg : public rt::Instance, public BackKeyReceiver {
 public:
  void on_create() override;
  void on_room_start() override;
  void on_draw() override;
  void back_key_event() override;
};

}  // namespace frame
