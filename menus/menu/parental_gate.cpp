#include "menus/menu/parental_gate.h"

#include "frame/FrameLinks.h"
#include "runtime/core/World.h"

namespace menus {

void ask_parental_gate(rt::Instance& caller) {
  auto& links = caller.world().state<frame::FrameLinks>();
  if (links.captcha)
    links.captcha(caller.world(), caller, kGatePassed);
  else
    caller.user_event(kGatePassed);
}

}  // namespace menus
