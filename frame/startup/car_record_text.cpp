/*
 * Cuts the first line out of a file's text and parses it as JSON, accepting only an object.
 */
#include "frame/startup/car_record_text.h"

#include "runtime/storage/JsonText.h"

namespace frame {

std::optional<nlohmann::json> parse_car_record(std::string_view file_text, std::string* problem) {
  std::string_view line = file_text.substr(0, file_text.find('\n'));
  // In a file with CRLF line ends the cut at the newline leaves a carriage return behind.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  auto record = rt::parse_json(line, problem);
  if (record && !record->is_object()) {
    if (problem) *problem = "is no JSON object";
    return std::nullopt;
  }
  return record;
}

}  // namespace frame
