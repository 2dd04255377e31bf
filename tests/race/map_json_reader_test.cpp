#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "race/map/MapFile.h"
#include "race/map/MapJsonReader.h"
#include "runtime/storage/Files.h"

namespace {

using nlohmann::json;
using race::read_plain_json;
namespace fs = std::filesystem;

// The library's reading of text: its tree printed (which tells 5 from 5u from 5.0), or none.
std::optional<std::string> library_reading(std::string_view text) {
  const json value = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return std::nullopt;
  return value.dump();
}

// Whatever the quick reader takes must read exactly as the library reads it; `plain` marks
// the texts it is meant to take itself rather than leave to the library.
TEST(MapJsonReader, ReadsWhatTheLibraryReadsOrLeavesItToTheLibrary) {
  struct Case {
    std::string text;
    bool plain;
  };
  const Case cases[] = {
      {R"({"b":1,"a":[1.5,-2,3e2,0.0,-0.0,-0,1E-3,1e+2,true,false,null],"c":{}})", true},
      {" \t\r\n[ [ ] , { } , \"\" ] \n", true},
      {R"({"k":1,"k":2})", true},  // the last of a repeated key counts
      {R"(["a\"b\\c\/d\b\f\n\r\t"])", true},
      {"18446744073709551615", true},
      {"-9223372036854775808", true},
      {"1.7976931348623157e308", true},
      {"2147.888503090392", true},
      {"0.1", true},
      {"18446744073709551616", false},  // past unsigned: the library keeps a float
      {"-9223372036854775809", false},
      {"123456789012345678901234567890", false},
      {"1e400", false},  // the library refuses it
      {"[\"\\u00e9\"]", false},
      {"[\"\xc3\xa9\"]", false},
      {"\xef\xbb\xbf{}", false},
      {"", false},
      {"  ", false},
      {"01", false},
      {"1.", false},
      {".5", false},
      {"-", false},
      {"+1", false},
      {"1e", false},
      {"[1,]", false},
      {R"({"a":1,})", false},
      {"[1 2]", false},
      {R"({"a" 1})", false},
      {"{1:2}", false},
      {"tru", false},
      {"nulll", false},
      {"\"abc", false},
      {"[\"a\x01\"]", false},
      {"[1]x", false},
      {"[\"\\x\"]", false},
      {"NaN", false},
      {std::string("[1\0]", 4), false},
      {std::string(200, '[') + std::string(200, ']'), true},
      {std::string(201, '[') + std::string(201, ']'), false},
  };
  for (const Case& c : cases) {
    const auto mine = read_plain_json(c.text);
    EXPECT_EQ(mine.has_value(), c.plain) << c.text;
    if (!mine) continue;
    const auto library = library_reading(c.text);
    ASSERT_TRUE(library) << c.text;
    EXPECT_EQ(mine->dump(), *library) << c.text;
  }
}

// The built tracks are what the reader is for: it must take every one of them itself.
TEST(MapJsonReader, TakesEveryBuiltTrackAsTheLibraryReadsIt) {
  int tracks = 0;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(HILLHOP_BUILD_DATA_DIR) / "maps")) {
    if (!entry.is_regular_file()) continue;
    const auto bytes = rt::read_text_file(entry.path());
    ASSERT_TRUE(bytes && bytes->size() >= race::MapFile::kHeaderBytes) << entry.path();
    std::uint64_t length = 0;
    for (int i = 7; i >= 0; --i) length = (length << 8) | static_cast<std::uint8_t>((*bytes)[i]);
    const std::string_view text = std::string_view(*bytes).substr(race::MapFile::kHeaderBytes, length);
    const auto mine = read_plain_json(text);
    ASSERT_TRUE(mine) << entry.path();
    EXPECT_EQ(mine->dump(), json::parse(text).dump()) << entry.path();
    ++tracks;
  }
  EXPECT_GT(tracks, 0);
}

}  // namespace
