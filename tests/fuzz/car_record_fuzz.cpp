// Feeds arbitrary bytes to the car-record reader: a record or a refusal, never a crash, and a
// record it accepts prints and reads back unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "frame/startup/car_record_text.h"
#include "runtime/storage/JsonText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string problem;
  auto record = frame::parse_car_record(std::string_view(reinterpret_cast<const char*>(data), size), &problem);
  if (!record) {
    if (problem.empty()) __builtin_trap();
    return 0;
  }
  if (!record->is_object()) __builtin_trap();
  auto again = rt::parse_json(record->dump());
  if (!again || *again != *record) __builtin_trap();
  return 0;
}
