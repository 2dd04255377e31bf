#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "runtime/gfx/Image.h"
#include "runtime/text/FontFinder.h"
#include "runtime/text/Paragraph.h"

typedef struct _TTF_Font TTF_Font;

namespace rt {

enum class HAlign { left, centre, right };
enum class VAlign { top, middle, bottom };

// How a text is set: the preferred font families, the size in pixels, bold, and the game's
// language (it picks the forms of Han characters).
struct FontSpec {
  std::vector<std::string> families{"Noto Sans"};
  int size = 24;
  bool bold = false;
  std::string lang;
  bool operator<(const FontSpec& o) const {
    return std::tie(families, size, bold, lang) < std::tie(o.families, o.size, o.bold, o.lang);
  }
};

struct TextSize {
  int w = 0, h = 0;
};

// Sets text with SDL_ttf (HarfBuzz shaping): every run of one script gets a font that
// fontconfig finds for it, right-to-left runs are shaped and placed right to left, lines wrap
// at spaces (or between ideographs) to a width. Makes white pictures; knows nothing of GL.
class TextEngine {
 public:
  TextEngine();
  ~TextEngine();
  TextEngine(const TextEngine&) = delete;
  TextEngine& operator=(const TextEngine&) = delete;

  bool ok() { return ttf_ && finder_.ok(); }
  // wrap_width <= 0: lines break only at '\n'.
  TextSize measure(std::string_view text, const FontSpec& face, int wrap_width = 0);
  // White text on transparent, lines aligned to each other by align.
  Image render(std::string_view text, const FontSpec& face, int wrap_width = 0, HAlign align = HAlign::left);
  // The files that served each script so far ("Arab" -> ".../NotoSansArabic-Regular.ttf").
  const std::map<std::string, std::string>& fonts_used() const { return used_; }

 private:
  struct Piece;  // one shaped run of a line
  struct Line;
  struct InkRows {
    int above = 0, below = 0;  // rows of ink above and below the baseline
  };
  TTF_Font* font_for(const FontFile& file, int size, bool bold);
  TTF_Font* primary(const FontSpec& face);
  std::vector<Line> lay_out(std::string_view text, const FontSpec& face, int wrap_width);
  // exact_height: the line's height holds its ink (costs a render of each fallback piece);
  // without it only the width is right, which is all that wrapping needs.
  Line set_line(const Paragraph& p, std::size_t begin, std::size_t end, const FontSpec& face, bool exact_height);
  void grow_to_hold(Line& line, const Piece& piece, TTF_Font* base);
  InkRows ink_rows(const Piece& piece);
  int line_width(const Paragraph& p, std::size_t begin, std::size_t end, const FontSpec& face);

  bool ttf_ = false;
  FontFinder finder_;
  std::map<std::tuple<std::string, int, int, bool>, TTF_Font*> fonts_;
  std::map<std::string, std::string> used_;
};

}  // namespace rt
