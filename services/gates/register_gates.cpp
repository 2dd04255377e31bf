/*
 * Adds the two rooms, then fills the frame's link table, through which the frame can open the
 * parental gate or ask about it without depending on these classes.
 */
#include "services/gates/register_gates.h"

#include "frame/FrameLinks.h"
#include "frame/touch/back_key.h"
#include "runtime/core/World.h"
#include "services/gates/age/age_room.h"
#include "services/gates/parental/captcha_dialog.h"
#include "services/gates/parental/parental_room.h"
#include "services/rating/rate.h"

namespace services {

void register_gates(rt::World& world) {
  add_parental_room(world);
  add_age_room(world);
  auto& links = world.state<frame::FrameLinks>();
  // The wrapper drops the dialog reference that captcha returns.
  links.captcha = [](rt::World& w, rt::Instance& caller, int ev) { captcha(w, caller, ev); };
  links.parental_gate_open = [](rt::World& w) { return frame::seen_at_press<captcha_dialog>(w); };
  links.actions["rate"] = rate;
}

}  // namespace services
