/*
 * Passes a click on to the instance whose id is in obj, as user event ev; both are filled in after
 * creation, and a target that is not found is skipped.
 */
#include "frame/buttons/btn_close.h"

#include "frame/draw/draw.h"
#include "runtime/core/World.h"

namespace frame {

void btn_close::on_create() {
  btn::on_create();
  btn_auto_align = 0;
  ev = 0;
  obj = rt::kNoInstance;
  track_back_key = 0;
  sprite_index = sprite_named(world(), "spr_btn_close");
}

void btn_close::on_draw() {
  if (mt_gui != 1) draw_self_image(*this);
}

void btn_close::click() {
  if (obj == rt::kNoInstance) return;
  if (rt::Instance* target = world().find(obj)) target->user_event(ev);
}

}  // namespace frame
