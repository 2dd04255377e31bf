/*
 * Turns UTF-8 text into line layouts, sizes and white pictures. lay_out cuts the text at newlines,
 * analyses the parts as paragraphs, finds wrap points by measuring with line_width, and has
 * set_line build the final lines out of one piece per visual run. measure and render both start
 * from lay_out, so they agree on where lines break and how tall they are. Font handles are shared
 * through fonts_ and remember the last direction and script given to them, so prepare must come
 * before a piece is sized or drawn.
 */
#include "runtime/text/TextEngine.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstring>

namespace rt {

// font is borrowed from fonts_ and stays open as long as the engine. width is the size SDL_ttf
// reports for the shaped text, and render moves its pen by it.
struct TextEngine::Piece {
  std::string utf8;
  TTF_Font* font = nullptr;
  std::string script;
  bool rtl = false;
  int width = 0;
};

// Pieces stand in left-to-right order. ascent and descent are both counted away from the baseline,
// so their sum is the line's height.
struct TextEngine::Line {
  std::vector<Piece> pieces;
  int width = 0, ascent = 0, descent = 0;
};

TextEngine::TextEngine() { ttf_ = TTF_Init() == 0; }

// Fonts have to be closed while SDL_ttf is still running, hence before TTF_Quit.
TextEngine::~TextEngine() {
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  if (ttf_) TTF_Quit();
}

TTF_Font* TextEngine::font_for(const FontFile& file, int size, bool bold) {
  // Emboldening is needed only when the file is not bold itself. It is a style set on the handle,
  // so it is part of the key: plain and emboldened text from one file must not share a handle.
  const bool synthetic = bold && !file.bold;
  auto key = std::make_tuple(file.path, file.index, size, synthetic);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFontIndex(file.path.c_str(), size, file.index);
  if (f && synthetic) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  // A failed open is stored as null as well, so the same file is not tried again for later texts.
  fonts_[key] = f;
  return f;
}

// Gives the face that sets a line's basic height, whatever scripts the line holds; null when no
// font is found or it does not open.
TTF_Font* TextEngine::primary(const FontSpec& face) {
  const FontFile* file = finder_.find(face.families, language_for_script("Latn", face.lang), face.bold, U"A");
  return file ? font_for(*file, face.size, face.bold) : nullptr;
}

namespace {

// These settings stay on the handle, and pieces of different scripts or directions may share one.
// SDL_ttf wants a four-letter script tag, so a tag of another length is shaped as "Latn".
void prepare(TTF_Font* font, const std::string& script, bool rtl) {
  TTF_SetFontDirection(font, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  TTF_SetFontScriptName(font, script.size() == 4 ? script.c_str() : "Latn");
}

// The preferred families, each first in its variant for the script when one exists by the
// usual naming ("Noto Sans" -> "Noto Sans Arabic"), so a face drawn for that script wins
// over a general one that merely covers it.
std::vector<std::string> families_for(const std::vector<std::string>& preferred, const std::string& script,
                                      const std::string& lang) {
  // For "Hani" with lang "ja", {"Noto Sans"} becomes {"Noto Sans CJK JP", "Noto Sans"}. A script
  // without a suffix here keeps the list unchanged.
  std::string suffix;
  if (script == "Arab")
    suffix = "Arabic";
  else if (script == "Hebr")
    suffix = "Hebrew";
  else if (script == "Deva")
    suffix = "Devanagari";
  else if (script == "Thai")
    suffix = "Thai";
  else if (script == "Hang")
    suffix = "CJK KR";
  else if (script == "Hani")
    suffix = lang == "ja" ? "CJK JP" : lang == "ko" ? "CJK KR" : lang == "zh-tw" ? "CJK TC" : "CJK SC";
  if (suffix.empty()) return preferred;
  std::vector<std::string> out;
  for (const auto& f : preferred) out.push_back(f + " " + suffix);
  out.insert(out.end(), preferred.begin(), preferred.end());
  return out;
}

bool is_space(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

}  // namespace

// Sets characters [begin, end) as one line without wrapping. A run that gets no font or cannot be
// sized is left out and takes no width; the others close up. An empty range yields no pieces but
// still has the main face's height.
TextEngine::Line TextEngine::set_line(const Paragraph& p, std::size_t begin, std::size_t end,
                                      const FontSpec& face, bool exact_height) {
  Line line;
  TTF_Font* base = primary(face);
  if (base) {
    line.ascent = TTF_FontAscent(base);
    // SDL_ttf reports descent as a negative number: -7 is kept as 7.
    line.descent = -TTF_FontDescent(base);
  }
  for (const Run& run : visual_runs(p, begin, end)) {
    std::u32string chars = p.text.substr(run.begin, run.end - run.begin);
    const std::string lang = language_for_script(run.script, face.lang);
    const FontFile* file =
        finder_.find(families_for(face.families, run.script, lang), lang, face.bold, chars);
    if (!file) continue;
    TTF_Font* font = font_for(*file, face.size, face.bold);
    if (!font) continue;
    used_[run.script] = file->path;
    Piece piece{u32_to_utf8(chars), font, run.script, run.rtl, 0};
    prepare(font, run.script, run.rtl);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, piece.utf8.c_str(), &w, &h) != 0) continue;
    piece.width = w;
    line.width += w;
    // This must follow prepare, because ink_rows renders the piece with whatever the handle is set
    // to.
    if (exact_height) grow_to_hold(line, piece, base);
    line.pieces.push_back(std::move(piece));
  }
  return line;
}

// A face drawn for another script often declares a much taller line than the main face (room
// for stacked marks it rarely needs), which would make its text look smaller and sit lower
// once fitted to a box. The line keeps the main face's height and grows only by the ink that
// truly reaches past it.
void TextEngine::grow_to_hold(Line& line, const Piece& piece, TTF_Font* base) {
  // With no main face to set the height, the declared heights of the pieces' fonts are used
  // instead.
  if (!base) {
    line.ascent = std::max(line.ascent, TTF_FontAscent(piece.font));
    line.descent = std::max(line.descent, -TTF_FontDescent(piece.font));
    return;
  }
  if (piece.font == base) return;
  const InkRows ink = ink_rows(piece);
  line.ascent = std::max(line.ascent, ink.above);
  line.descent = std::max(line.descent, ink.below);
}

// Renders the piece and looks for the first and last rows with a pixel that is not fully
// transparent. Blended surfaces have 32-bit pixels with alpha in the top byte. Without a surface
// or any ink both counts stay 0, which leaves the line's height alone.
TextEngine::InkRows TextEngine::ink_rows(const Piece& piece) {
  InkRows rows;
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* s = TTF_RenderUTF8_Blended(piece.font, piece.utf8.c_str(), white);
  if (!s) return rows;
  if (SDL_LockSurface(s) == 0) {
    int first = -1, last = -1;
    for (int y = 0; y < s->h; ++y) {
      // pitch counts bytes and may include padding, so the row is found by bytes before the cast
      // to pixels.
      const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                                static_cast<std::size_t>(y) * s->pitch);
      if (std::any_of(row, row + s->w, [](std::uint32_t px) { return (px >> 24) != 0; })) {
        if (first < 0) first = y;
        last = y;
      }
    }
    SDL_UnlockSurface(s);
    const int baseline = TTF_FontAscent(piece.font);
    // With a baseline at 20 and ink in rows 3 to 24, above is 17 and below is 5. Ink that ends
    // above the baseline makes below negative, which the max in grow_to_hold ignores.
    if (first >= 0) rows = {baseline - first, last + 1 - baseline};
  }
  SDL_FreeSurface(s);
  return rows;
}

// The stretch is shaped anew for each question, since joined letters and kerning mean that widths
// of parts need not add up.
int TextEngine::line_width(const Paragraph& p, std::size_t begin, std::size_t end, const FontSpec& face) {
  while (end > begin && is_space(p.text[end - 1])) --end;  // spaces at a wrapped end take no room
  return set_line(p, begin, end, face, false).width;
}

std::vector<TextEngine::Line> TextEngine::lay_out(std::string_view text, const FontSpec& face,
                                                  int wrap_width) {
  std::vector<Line> lines;
  std::size_t from = 0;
  // The <= lets a text ending in '\n' produce one more, empty line: "a\n" gives two lines, and ""
  // gives one.
  while (from <= text.size()) {
    std::size_t nl = text.find('\n', from);
    std::string_view part =
        text.substr(from, nl == std::string_view::npos ? std::string_view::npos : nl - from);
    if (!part.empty() && part.back() == '\r') part.remove_suffix(1);
    Paragraph p = Paragraph::analyse(utf8_to_u32(part));
    const std::size_t n = p.text.size();
    std::size_t start = 0;
    if (n == 0) lines.push_back(set_line(p, 0, 0, face, true));
    while (start < n) {
      std::size_t end = n;
      if (wrap_width > 0 && line_width(p, start, n, face) > wrap_width) {
        // fits is one past the last character that still fits, so 0 can stand for "no break
        // found".
        std::size_t fits = 0;
        for (std::size_t i = start; i < n; ++i) {
          if (!p.break_after(i)) continue;
          if (line_width(p, start, i + 1, face) > wrap_width) break;
          fits = i + 1;
        }
        // The first character and its marks are taken even if they are too wide, so end moves past
        // start and the outer loop finishes.
        if (fits == 0) {
          // One word wider than the line: cut it between letters (never before a mark).
          fits = start + 1;
          while (fits < n && p.joins_previous(fits)) ++fits;
          for (std::size_t e = fits + 1; e <= n; ++e) {
            if (e < n && p.joins_previous(e)) continue;
            if (line_width(p, start, e, face) > wrap_width) break;
            fits = e;
          }
        }
        end = fits;
      }
      // Spaces are cut only where the line was wrapped; those at the paragraph's own end stay and
      // count towards the width. For "aaa bbb" broken after the space, end is 4, trimmed is 3 and
      // the next line starts at 4.
      std::size_t trimmed = end;
      if (end < n)
        while (trimmed > start && is_space(p.text[trimmed - 1])) --trimmed;
      lines.push_back(set_line(p, start, trimmed, face, true));
      start = end;
      while (start < n && is_space(p.text[start])) ++start;
    }
    if (nl == std::string_view::npos) break;
    from = nl + 1;
  }
  return lines;
}

TextSize TextEngine::measure(std::string_view text, const FontSpec& face, int wrap_width) {
  TextSize size;
  for (const Line& l : lay_out(text, face, wrap_width)) {
    size.w = std::max(size.w, l.width);
    size.h += l.ascent + l.descent;
  }
  return size;
}

Image TextEngine::render(std::string_view text, const FontSpec& face, int wrap_width, HAlign align) {
  std::vector<Line> lines = lay_out(text, face, wrap_width);
  TextSize size;
  for (const Line& l : lines) {
    size.w = std::max(size.w, l.width);
    size.h += l.ascent + l.descent;
  }
  // At least one pixel each way, so a text without width or height still gives a picture.
  Image img(std::max(1, size.w), std::max(1, size.h));
  int top = 0;
  const SDL_Color white{255, 255, 255, 255};
  for (const Line& l : lines) {
    // In a picture 100 wide, a line of 60 starts at 0, 20 or 40 for left, centre or right.
    int x = align == HAlign::left ? 0 : align == HAlign::right ? size.w - l.width : (size.w - l.width) / 2;
    for (const Piece& piece : l.pieces) {
      // Later pieces may have changed the shared handle since set_line sized this one.
      prepare(piece.font, piece.script, piece.rtl);
      SDL_Surface* s = TTF_RenderUTF8_Blended(piece.font, piece.utf8.c_str(), white);
      if (s && SDL_LockSurface(s) == 0) {
        // Puts the piece's baseline on the line's. With a line ascent of 20 and a font ascent of
        // 26 the surface starts 6 rows above the line; grow_to_hold has seen to it that those rows
        // hold no ink.
        const int y0 = top + l.ascent - TTF_FontAscent(piece.font);
        for (int y = 0; y < s->h; ++y) {
          const int ty = y0 + y;
          if (ty < 0 || ty >= img.height) continue;
          const auto* row = reinterpret_cast<const std::uint32_t*>(
              static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch);
          for (int sx = 0; sx < s->w; ++sx) {
            const int tx = x + sx;
            if (tx < 0 || tx >= img.width) continue;
            const std::uint8_t a = static_cast<std::uint8_t>(row[sx] >> 24);
            std::uint8_t* p = img.at(tx, ty);
            p[0] = p[1] = p[2] = 255;
            // Neighbouring surfaces can overlap; the larger alpha wins, so a transparent edge does
            // not wipe out a glyph already drawn.
            p[3] = std::max(p[3], a);
          }
        }
        SDL_UnlockSurface(s);
      }
      if (s) SDL_FreeSurface(s);
      x += piece.width;
    }
    top += l.ascent + l.descent;
  }
  // Fully transparent pixels are white too, so a tint never darkens the glyphs' edges.
  for (std::size_t i = 0; i < img.rgba.size(); i += 4) img.rgba[i] = img.rgba[i + 1] = img.rgba[i + 2] = 255;
  return img;
}

}  // namespace rt
