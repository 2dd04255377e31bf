#pragma once
#include "runtime/core/Instance.h"

namespace rt {

// Whether fixtures of collision groups group_a (on a) and group_b (on b) collide: one positive
// group always, one negative group never, any other pair only where a's type declares a contact
// handler for b's or b's for a's.
bool should_collide(int group_a, const Instance& a, int group_b, const Instance& b);

}  // namespace rt
