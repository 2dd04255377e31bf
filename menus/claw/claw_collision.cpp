/*
 * Decides by type which contacts a claw part, toy or sensor declares. The casts accept derived
 * types, so both arms match claw_arm.
 */
#include "menus/claw/claw_collision.h"

#include "menus/claw/claw_arm.h"
#include "menus/claw/claw_center.h"
#include "menus/claw/claw_toy.h"
#include "menus/claw/claw_toy_sensor.h"
#include "menus/claw/claw_wall.h"
#include "menus/claw/claw_wall_.h"

namespace menus::claw {

namespace {

template <class T>
bool is(const rt::Instance& i) {
  return dynamic_cast<const T*>(&i) != nullptr;
}

bool is_claw_part(const rt::Instance& i) { return is<claw_center>(i) || is<claw_arm>(i); }
bool is_wall(const rt::Instance& i) { return is<claw_wall>(i) || is<claw_wall_>(i); }

}  // namespace

bool claw_contact_declared(const rt::Instance& self, const rt::Instance& other) {
  // One declaring side is enough, so the toy's line below need not name the claw again.
  if (is_claw_part(self)) return is<claw_toy>(other) || is_wall(other);
  if (is<claw_toy>(self)) return is<claw_wall_>(other);
  if (is<claw_toy_sensor>(self)) return is<claw_toy>(other);
  return false;
}

}  // namespace menus::claw
