#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace frame {

// A car record is the JSON object on the first line of its file; the rest is ignored. None,
// with the reason in *problem, when that line is no JSON object or nests too deep.
std::optional<nlohmann::json> parse_car_record(std::string_view file_text, std::string* problem = nullptr);

}  // namespace frame
