#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

std::u32string utf8_to_u32(std::string_view text);  // broken bytes become U+FFFD
std::string u32_to_utf8(std::u32string_view text);

// One paragraph of text (no line breaks) with what shaping needs per character: its
// script (an ISO 15924 tag such as "Arab"; spaces, digits and marks take the script of the
// letters around them) and its bidirectional embedding level (odd = right to left).
struct Paragraph {
  std::u32string text;
  std::vector<std::string> script;
  std::vector<std::uint8_t> level;
  bool rtl = false;  // the paragraph's own direction, from its first strong letter

  static Paragraph analyse(std::u32string text);

  // Where a line may end after character i (a space, or between two ideographs).
  bool break_after(std::size_t i) const;
  // Whether character i must stay with the one before it (a combining mark).
  bool joins_previous(std::size_t i) const;
};

// A stretch of one line in one script and one direction.
struct Run {
  std::size_t begin = 0, end = 0;  // characters of the paragraph
  std::string script;
  bool rtl = false;
};

// The runs of characters [begin, end) of p in the order they appear from left to right.
std::vector<Run> visual_runs(const Paragraph& p, std::size_t begin, std::size_t end);

// The fontconfig language that picks glyphs for a script; lang (the game's language code)
// decides between the forms of Han characters.
std::string language_for_script(const std::string& script, const std::string& lang);

}  // namespace rt
