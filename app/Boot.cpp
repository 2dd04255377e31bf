#include "app/Boot.h"

#include "runtime/audio/AudioSetup.h"
#include "runtime/core/World.h"
#include "runtime/motion/PathMotion.h"
#include "runtime/physics/Physics.h"

namespace app {

bool boot(rt::World& world) {
  rt::install_audio(world);
  rt::install_motion(world);
  rt::install_physics(world);
  rt::RoomDef start;
  start.id = 11;
  start.name = "rm_start";
  world.add_room(start);
  world.start_in(start.id);
  return true;
}

}  // namespace app
