/*
 * Decodes UTF-8 to code points, gives each a script from HarfBuzz and a direction level from
 * FriBidi, and cuts ranges of them into runs in display order. analyse comes first, because the
 * later steps read the text, scripts and levels it fills. Break positions are found in reading
 * order, and visual_runs then reorders one range, such as a line. Indexes into a paragraph count
 * code points, not bytes.
 */
#include "runtime/text/Paragraph.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>

namespace rt {

std::u32string utf8_to_u32(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      out.push_back(c);
      ++i;
      continue;
    }
    int extra = 0;
    char32_t cp = 0;
    // The top bits of the first byte tell how many bytes follow. E2 82 AC starts with 1110, so two
    // follow: the value goes 0x2, 0x82, 0x20AC.
    if ((c >> 5) == 6) {
      extra = 1, cp = c & 0x1F;
    } else if ((c >> 4) == 14) {
      extra = 2, cp = c & 0x0F;
    } else if ((c >> 3) == 30) {
      extra = 3, cp = c & 0x07;
    } else {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    bool bad = false;
    for (int k = 1; k <= extra && !bad; ++k) {
      if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
        bad = true;
      else
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    }
    // The least value that needs each length, indexed by extra. It refuses overlong forms: C0 80
    // decodes to 0, below 0x80.
    static constexpr char32_t smallest[4] = {0, 0x80, 0x800, 0x10000};
    if (bad || cp < smallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(0xFFFD);
      // Only the first byte is skipped, so a good character after a cut-off one survives: E2 82 41
      // gives two replacement marks and then "A".
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

std::string u32_to_utf8(std::u32string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t c : s) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      // The reverse of the decoding above: 0x20AC gives E2, 82, AC.
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

namespace {

std::string tag_name(hb_script_t script) {
  // hb_tag_to_string writes four letters and no end mark; the fifth, zeroed byte ends the string.
  char tag[5] = {0};
  hb_tag_to_string(hb_script_to_iso15924_tag(script), tag);
  return tag;
}

// Wider than its name: kana, Hangul syllables and full-width forms count too, since break_after
// uses it for text that may break without a space.
bool is_ideograph(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

}  // namespace

Paragraph Paragraph::analyse(std::u32string text) {
  Paragraph p;
  p.text = std::move(text);
  const std::size_t n = p.text.size();
  p.script.assign(n, "");
  p.level.assign(n, 0);
  if (n == 0) return p;

  hb_unicode_funcs_t* uf = hb_unicode_funcs_get_default();
  std::vector<hb_script_t> raw(n);
  for (std::size_t i = 0; i < n; ++i) raw[i] = hb_unicode_script(uf, p.text[i]);
  auto neutral = [](hb_script_t s) {
    return s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN;
  };

  std::vector<FriBidiChar> chars(p.text.begin(), p.text.end());
  std::vector<FriBidiCharType> types(n);
  std::vector<FriBidiBracketType> brackets(n);
  std::vector<FriBidiLevel> levels(n);
  fribidi_get_bidi_types(chars.data(), static_cast<FriBidiStrIndex>(n), types.data());
  fribidi_get_bracket_types(chars.data(), static_cast<FriBidiStrIndex>(n), types.data(), brackets.data());
  // Goes in undecided and comes back as the direction FriBidi settled on from the first strong
  // letter, so rtl can be read only after the call.
  FriBidiParType base = FRIBIDI_PAR_ON;
  // Zero means the call failed; level 0 throughout then keeps the characters in their given order.
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), static_cast<FriBidiStrIndex>(n),
                                          &base, levels.data()) == 0)
    std::fill(levels.begin(), levels.end(), FriBidiLevel(0));
  p.rtl = FRIBIDI_IS_RTL(base);
  for (std::size_t i = 0; i < n; ++i) p.level[i] = static_cast<std::uint8_t>(levels[i]);

  // Spaces, digits and marks take the script of a neighbouring letter of the same direction:
  // the one before them, else the one after, else whichever there is.
  std::vector<long> prev(n, -1), next(n, -1);
  // Two sweeps note, for each position, the nearest letter with a script of its own before and
  // after it, or -1 for none, so the choice below needs no search.
  long last = -1;
  for (std::size_t i = 0; i < n; ++i) {
    prev[i] = last;
    if (!neutral(raw[i])) last = static_cast<long>(i);
  }
  last = -1;
  for (std::size_t i = n; i-- > 0;) {
    next[i] = last;
    if (!neutral(raw[i])) last = static_cast<long>(i);
  }
  for (std::size_t i = 0; i < n; ++i) {
    hb_script_t s = raw[i];
    if (neutral(s)) {
      // In a right-to-left paragraph with "abc", a space and a Hebrew letter, the space has level
      // 1 and "c" level 2. The Hebrew letter after it matches, so the space joins the Hebrew run.
      const long a = prev[i], b = next[i];
      long pick = -1;
      if (a >= 0 && p.level[a] == p.level[i])
        pick = a;
      else if (b >= 0 && p.level[b] == p.level[i])
        pick = b;
      else
        pick = a >= 0 ? a : b;
      // Text with no letter at all, such as "123", counts as Latin.
      s = pick >= 0 ? raw[pick] : HB_SCRIPT_LATIN;
    }
    // Kana and Han written together are one Japanese run.
    if (s == HB_SCRIPT_HIRAGANA || s == HB_SCRIPT_KATAKANA) s = HB_SCRIPT_HAN;
    p.script[i] = tag_name(s);
  }
  return p;
}

bool Paragraph::break_after(std::size_t i) const {
  if (i + 1 >= text.size()) return true;
  // Tested before the other rules, so a mark stays with its base even between ideographs.
  if (joins_previous(i + 1)) return false;
  const char32_t c = text[i], next = text[i + 1];
  if (c == U' ' || c == 0x3000 || c == U'\t') return true;
  // One side is enough: a line may break between a Latin word and an ideograph next to it.
  return is_ideograph(c) || is_ideograph(next);
}

bool Paragraph::joins_previous(std::size_t i) const {
  if (i == 0 || i >= text.size()) return false;
  const auto cat = hb_unicode_general_category(hb_unicode_funcs_get_default(), text[i]);
  // A zero-width joiner binds on both sides: it joins what stands before it, and what follows
  // joins it.
  return cat == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
         cat == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
         cat == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK || text[i] == 0x200D || text[i - 1] == 0x200D;
}

// end must not exceed the text's length. levels[i] belongs to runs[i], so the two lists are filled
// and reversed together.
std::vector<Run> visual_runs(const Paragraph& p, std::size_t begin, std::size_t end) {
  std::vector<Run> runs;
  std::vector<std::uint8_t> levels;
  for (std::size_t i = begin; i < end; ++i) {
    if (runs.empty() || p.script[i] != runs.back().script || p.level[i] != levels.back()) {
      runs.push_back({i, i + 1, p.script[i], (p.level[i] & 1) != 0});
      levels.push_back(p.level[i]);
    } else {
      runs.back().end = i + 1;
    }
  }
  // Also needed below, where max_element is dereferenced and must have an element.
  if (runs.empty()) return runs;
  // Reverse every stretch at or above each level, from the highest down to the lowest odd one.
  const std::uint8_t highest = *std::max_element(levels.begin(), levels.end());
  // Stays at 255 when no level is odd, and the loop below then leaves the runs in reading order.
  std::uint8_t lowest_odd = 255;
  for (auto l : levels)
    if (l & 1) lowest_odd = std::min(lowest_odd, l);
  // Runs A, B, C at levels 1, 2, 2 become A, C, B at level 2 and B, C, A at level 1: B and C read
  // left to right again, with A to their right. Only the order of runs changes; begin and end stay
  // in reading order.
  for (int level = highest; level >= lowest_odd && level > 0; --level) {
    for (std::size_t i = 0; i < runs.size();) {
      if (levels[i] < level) {
        ++i;
        continue;
      }
      std::size_t j = i;
      while (j < runs.size() && levels[j] >= level) ++j;
      std::reverse(runs.begin() + i, runs.begin() + j);
      std::reverse(levels.begin() + i, levels.begin() + j);
      i = j;
    }
  }
  return runs;
}

// Several languages share a script, so lang decides where it fits the script and a default stands
// in where it does not: Han text under "en" gives "zh-cn". The comparison is exact, so lang must
// be in lower case.
std::string language_for_script(const std::string& script, const std::string& lang) {
  if (script == "Hani") {
    if (lang == "ja") return "ja";
    if (lang == "ko") return "ko";
    if (lang == "zh-tw" || lang == "zh-hk") return lang;
    return "zh-cn";
  }
  if (script == "Hang") return "ko";
  if (script == "Arab") return lang == "fa" || lang == "ur" ? lang : "ar";
  if (script == "Hebr") return "he";
  if (script == "Deva") return "hi";
  if (script == "Thai") return "th";
  if (script == "Cyrl") return lang == "uk" ? "uk" : "ru";
  if (script == "Grek") return "el";
  // Scripts not listed above, Latin among them, keep the caller's language.
  return lang.empty() ? "en" : lang;
}

}  // namespace rt
