/*
 * Binds one box of density 0, given by its half sizes, 5 and 1024.
 */
#include "race/terrain/invisible_wall.h"

#include "runtime/physics/Physics.h"

namespace race {

void invisible_wall::on_create() {
  rt::FixtureDef box;
  box.set_box(5, 1024);
  box.group = 1;
  box.density = 0;
  rt::bind_fixture(*this, box);
}

}  // namespace race
