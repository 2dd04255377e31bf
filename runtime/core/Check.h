#pragma once

namespace rt {

class Log;

// A broken precondition of the runtime (a dead reference used, the physics world changed
// during its step, a second instance of a one-only type): one "check failed" line in the log
// (and on stderr). In the builds that test (Debug and the sanitizer build, HILLHOP_CHECKS_FATAL)
// the run then stops, so the fault shows where it happens; in Release the game goes on, as it
// must not abort on a fault it can survive. Always answers false.
bool check_failed(Log* log, const char* condition, const char* what, const char* file, int line);
// Whether a failed check stops the run in this build.
bool checks_are_fatal();

}  // namespace rt

// True when cond holds; otherwise reports what (see rt::check_failed) and is false, so that
// the caller can leave: if (!RT_CHECK(body, &world.log(), "no body")) return;
#define RT_CHECK(cond, log, what) \
  (static_cast<bool>(cond) || ::rt::check_failed((log), #cond, (what), __FILE__, __LINE__))
