#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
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
      {"[9007199254740992.0,9007199254740993.0,1e22,1e23,1.5e-22,4.35,-0.0e5,5e-324,0.000001]", true},
      {"[12345678901234567.5,1234567890123456789012.5]", true},
      {"7e-310", true},
      {"0.1e-400", false},  // underflow: the library reads it as 0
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

// Decimals of every length and exponent, many of them read by exact arithmetic rather than
// the general conversion: each must be the double the library reads.
TEST(MapJsonReader, DecimalsReadToTheLibrarysDoubles) {
  std::mt19937_64 rng(20261227);
  std::string text = "[";
  for (int i = 0; i < 20000; ++i) {
    if (i > 0) text += ',';
    if (rng() % 2) text += '-';
    text += std::to_string(rng() % 10);
    const int fraction = static_cast<int>(rng() % 20);
    if (fraction > 0) text += '.';
    for (int d = 0; d < fraction; ++d) text += static_cast<char>('0' + rng() % 10);
    if (fraction == 0 || rng() % 3 == 0) {
      text += 'e';
      text += std::to_string(static_cast<int>(rng() % 61) - 30);
    }
  }
  text += "]";
  const auto mine = read_plain_json(text);
  ASSERT_TRUE(mine);
  EXPECT_EQ(mine->dump(), json::parse(text).dump());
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
