/*
 * Builds one line of text for a failed check, hands it to the log if there is one, then aborts or
 * returns false depending on the build.
 */
#include "runtime/core/Check.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/core/Log.h"

namespace rt {

bool check_failed(Log* log, const char* condition, const char* what, const char* file, int line) {
  const std::string text = std::string("check failed: ") + what + " (" + condition + ") at " + file + ":" +
                           std::to_string(line);
  if (log) log->line(text);
#ifdef HILLHOP_CHECKS_FATAL
  // Printed even when a log took the line, as abort() ends the process right after.
  std::fprintf(stderr, "%s\n", text.c_str());
  std::abort();
#else
  if (!log) std::fprintf(stderr, "%s\n", text.c_str());
  return false;
#endif
}

bool checks_are_fatal() {
#ifdef HILLHOP_CHECKS_FATAL
  return true;
#else
  return false;
#endif
}

}  // namespace rt
