/*
 * Settles a shared non-zero group by its sign; differing groups or two zeros leave it to the
 * contact handlers.
 */
#include "runtime/physics/CollisionRule.h"

namespace rt {

bool should_collide(int group_a, const Instance& a, int group_b, const Instance& b) {
  if (group_a == group_b && group_a > 0) return true;
  if (group_a == group_b && group_a < 0) return false;
  return a.handles_contact_with(b) || b.handles_contact_with(a);
}

}  // namespace rt
