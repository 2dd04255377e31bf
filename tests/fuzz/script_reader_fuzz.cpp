// Feeds arbitrary bytes to the reader of --script files: commands or an error naming the line,
// never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto parsed = app::parse_script(std::string(reinterpret_cast<const char*>(data), size));
  if (auto* error = std::get_if<app::ScriptError>(&parsed); error && error->message.rfind("line ", 0) != 0)
    __builtin_trap();
  return 0;
}
