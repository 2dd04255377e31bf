#include "race/map/MapJsonReader.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "runtime/storage/JsonText.h"

namespace race {

using nlohmann::json;

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A decimal number as mantissa * 10^exponent, gathered while its text is checked.
struct DecimalParts {
  std::uint64_t mantissa = 0;
  int digits = 0;
  int exponent = 0;

  void add_digit(char c, bool fraction) {
    if (++digits <= 19) mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
    if (fraction) --exponent;
  }

  // The value when one exact operation on exact doubles gives it, and so gives it correctly
  // rounded, the same double as any correct reading of the text; none otherwise.
  std::optional<double> exact_value() const {
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr std::uint64_t kExactMantissa = std::uint64_t(1) << 53;
    if (digits > 19 || mantissa > kExactMantissa || exponent < -22 || exponent > 22) return std::nullopt;
    const auto m = static_cast<double>(mantissa);
    return exponent < 0 ? m / kPowers[-exponent] : m * kPowers[exponent];
  }
};

// Reads one value into a json in place. Every step answers false on anything outside the
// plain form; the caller then drops the partly built tree.
class PlainJsonReader {
 public:
  explicit PlainJsonReader(std::string_view text)
      : at_(text.data()), end_(text.data() + text.size()), items_(rt::kMaxJsonNesting + 1) {}

  bool read_document(json& out) {
    skip_space();
    if (!read_value(out, 0)) return false;
    skip_space();
    return at_ == end_;
  }

 private:
  const char* at_;
  const char* end_;
  // The elements of the array open at each depth, gathered before the array is sized once.
  std::vector<std::vector<json>> items_;

  void skip_space() {
    while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
  }
  bool take(char c) {
    if (at_ == end_ || *at_ != c) return false;
    ++at_;
    return true;
  }

  bool read_value(json& out, int depth) {
    if (at_ == end_) return false;
    switch (*at_) {
      case '{': return read_object(out, depth + 1);
      case '[': return read_array(out, depth + 1);
      case '"':
        out = json(json::value_t::string);
        return read_string(*out.get_ptr<json::string_t*>());
      case 't': return read_word("true", json(true), out);
      case 'f': return read_word("false", json(false), out);
      case 'n': return read_word("null", json(), out);
      default: return read_number(out);
    }
  }

  bool read_word(std::string_view word, json value, json& out) {
    if (static_cast<std::size_t>(end_ - at_) < word.size() || std::memcmp(at_, word.data(), word.size()) != 0)
      return false;
    at_ += word.size();
    out = std::move(value);
    return true;
  }

  bool read_object(json& out, int depth) {
    if (depth > rt::kMaxJsonNesting) return false;
    ++at_;
    out = json(json::value_t::object);
    auto& members = *out.get_ptr<json::object_t*>();
    skip_space();
    if (take('}')) return true;
    std::string key;
    for (;;) {
      key.clear();
      if (at_ == end_ || *at_ != '"' || !read_string(key)) return false;
      skip_space();
      if (!take(':')) return false;
      skip_space();
      // The builder writes keys in order, so each new one goes at the end. A repeated key
      // keeps its last value, as the library does.
      const std::size_t before = members.size();
      auto it = members.try_emplace(members.end(), std::move(key));
      if (members.size() == before) it->second = json();
      if (!read_value(it->second, depth)) return false;
      skip_space();
      if (take('}')) return true;
      if (!take(',')) return false;
      skip_space();
    }
  }

  bool read_array(json& out, int depth) {
    if (depth > rt::kMaxJsonNesting) return false;
    ++at_;
    auto& items = items_[static_cast<std::size_t>(depth)];
    items.clear();
    skip_space();
    if (!take(']')) {
      for (;;) {
        items.emplace_back();
        if (!read_value(items.back(), depth)) return false;
        skip_space();
        if (take(']')) break;
        if (!take(',')) return false;
        skip_space();
      }
    }
    out = json::array_t(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    items.clear();
    return true;
  }

  bool read_string(std::string& out) {
    ++at_;
    const char* run = at_;
    while (at_ != end_) {
      const auto c = static_cast<unsigned char>(*at_);
      if (c == '"') {
        out.append(run, at_);
        ++at_;
        return true;
      }
      if (c < 0x20 || c >= 0x80) return false;
      if (c == '\\') {
        out.append(run, at_);
        if (++at_ == end_ || !append_escape(out, *at_)) return false;
        run = at_ + 1;
      }
      ++at_;
    }
    return false;
  }

  static bool append_escape(std::string& out, char c) {
    switch (c) {
      case '"':
      case '\\':
      case '/': out.push_back(c); return true;
      case 'b': out.push_back('\b'); return true;
      case 'f': out.push_back('\f'); return true;
      case 'n': out.push_back('\n'); return true;
      case 'r': out.push_back('\r'); return true;
      case 't': out.push_back('\t'); return true;
      default: return false;
    }
  }

  // The digits at the reading point, taken into parts; false when there are none.
  bool take_digits(DecimalParts& parts, bool fraction) {
    if (at_ == end_ || !is_digit(*at_)) return false;
    for (; at_ != end_ && is_digit(*at_); ++at_) parts.add_digit(*at_, fraction);
    return true;
  }

  // The number grammar of JSON; a number without fraction or exponent is a whole number,
  // signed when it has a minus, as the library keeps it.
  bool read_number(json& out) {
    const char* start = at_;
    const bool negative = take('-');
    DecimalParts parts;
    if (at_ != end_ && *at_ == '0') {
      parts.add_digit(*at_++, false);
      if (at_ != end_ && is_digit(*at_)) return false;
    } else if (!take_digits(parts, false)) {
      return false;
    }
    bool whole = true;
    if (take('.')) {
      whole = false;
      if (!take_digits(parts, true)) return false;
    }
    if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
      whole = false;
      ++at_;
      const bool negative_exponent = !take('+') && take('-');
      if (!take_exponent(parts, negative_exponent)) return false;
    }
    if (whole) return negative ? convert<std::int64_t>(start, out) : convert<std::uint64_t>(start, out);
    if (auto exact = parts.exact_value()) {
      out = negative ? -*exact : *exact;
      return true;
    }
    return convert<double>(start, out);
  }

  bool take_exponent(DecimalParts& parts, bool negative) {
    if (at_ == end_ || !is_digit(*at_)) return false;
    int exponent = 0;
    for (; at_ != end_ && is_digit(*at_); ++at_) exponent = std::min(exponent * 10 + (*at_ - '0'), 100000);
    parts.exponent += negative ? -exponent : exponent;
    return true;
  }

  // Out of range is left to the library, which turns it into another kind or refuses it.
  template <typename Number>
  bool convert(const char* start, json& out) {
    Number n{};
    const auto [end, error] = std::from_chars(start, at_, n);
    if (error != std::errc() || end != at_) return false;
    out = n;
    return true;
  }
};

}  // namespace

std::optional<json> read_plain_json(std::string_view text) {
  json root;
  if (!PlainJsonReader(text).read_document(root)) return std::nullopt;
  return root;
}

}  // namespace race
