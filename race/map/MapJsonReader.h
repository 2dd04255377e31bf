#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace race {

// A quick reader for the JSON text of a map file, about three times faster than the library's
// parser on a track. It takes the plain form the level builder writes: ASCII text, the short
// escapes, numbers that fit their kind and nesting no deeper than rt::kMaxJsonNesting. For
// anything else (a \u escape, a byte above 127, a number out of range, text that is not JSON)
// it answers none and the library's parser gives the verdict, so a text it reads gives the
// same tree, with the same kind of every number, as the library would.
std::optional<nlohmann::json> read_plain_json(std::string_view text);

}  // namespace race
