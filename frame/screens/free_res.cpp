/*
 * Takes a screen change through the transit room in steps: creation enters it, its room start
 * frees the images and sets a timer, and the timer goes on to the target.
 */
#include "frame/screens/free_res.h"

#include "frame/draw/image_cache.h"
#include "frame/screens/room_goto.h"
#include "frame/screens/room_numbers.h"
#include "runtime/core/World.h"

namespace frame {

void free_res::on_create() {
  persistent = true;
  rmm = -1;
  world().goto_room(room::free_res_room);
}

void free_res::on_room_start() {
  if (world().room() == room::free_res_room) {
    FreeRes(world());
    timers[1] = 1;
  } else if (world().room() == rmm) {
    destroy();
  }
}

void free_res::on_timer(int timer) {
  // Called from the transit room, this makes no second carrier and enters the target directly.
  if (timer == 1) room_goto_ext(world(), rmm, type, true);
}

}  // namespace frame
