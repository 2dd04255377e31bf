/*
 * Keeps the id list sorted and free of duplicates by inserting at the lower bound.
 */
#include "runtime/motion/PathFollowers.h"

#include <algorithm>

namespace rt {

void PathFollowers::add(InstanceId id) {
  auto at = std::lower_bound(ids.begin(), ids.end(), id);
  if (at == ids.end() || *at != id) ids.insert(at, id);
}

}  // namespace rt
