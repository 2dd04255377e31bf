/*
 * Leaves the process through _Exit, which runs no destructors or exit handlers, so the save writer
 * is stopped and the C streams are flushed by hand first.
 */
#include "app/ProcessEnd.h"

#include <cstdio>
#include <cstdlib>

#include "runtime/core/World.h"
#include "runtime/storage/SaveWriter.h"

namespace app {

bool leak_check_at_exit() {
#if defined(__SANITIZE_ADDRESS__)
  return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  return true;
#else
  return false;
#endif
#else
  return false;
#endif
}

void end_process(rt::World& world, int status) {
  if (leak_check_at_exit()) return;
  world.state<rt::SaveWriter>().stop();
  std::fflush(nullptr);
  std::_Exit(status);
}

}  // namespace app
