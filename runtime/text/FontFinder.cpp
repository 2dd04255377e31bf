/*
 * Loads the fontconfig configuration on another thread, then answers requests from lists of
 * candidate faces, sorted by fontconfig and cached per families, language and weight. A face is
 * chosen by testing its character set against the text. No lock guards the cache or the
 * configuration, so calls must come one at a time. The pointers handed out lead into the cache and
 * last as long as the finder.
 */
#include "runtime/text/FontFinder.h"

#include <fontconfig/fontconfig.h>

namespace rt {

// files and charsets run in parallel: charsets[i] tells what files[i] can draw, so they must grow
// together.
struct FontFinder::Candidates {
  std::vector<std::string> families;
  std::string lang;
  bool bold = false;
  std::vector<FontFile> files;
  std::vector<FcCharSet*> charsets;  // owned copies, one per file
  ~Candidates() {
    for (FcCharSet* c : charsets) FcCharSetDestroy(c);
  }
};

FontFinder::FontFinder()
    : loading_(std::async(std::launch::async, [] { return static_cast<void*>(FcInitLoadConfigAndFonts()); })) {}

FontFinder::~FontFinder() {
  cache_.clear();
  // Going through config() waits for a load still under way, so its result is freed even if no
  // font was asked for.
  if (void* c = config()) FcConfigDestroy(static_cast<FcConfig*>(c));
}

void* FontFinder::config() {
  // A future gives its result once and is invalid afterwards, so later calls return the stored
  // pointer.
  if (loading_.valid()) config_ = loading_.get();
  return config_;
}

FontFinder::Candidates& FontFinder::candidates(const std::vector<std::string>& families,
                                               const std::string& lang, bool bold) {
  for (auto& c : cache_)
    if (c->families == families && c->lang == lang && c->bold == bold) return *c;
  auto made = std::make_unique<Candidates>();
  made->families = families;
  made->lang = lang;
  made->bold = bold;
  FcPattern* pattern = FcPatternCreate();
  // The order added is the order of preference, so the generic family below comes after the
  // caller's.
  for (const auto& f : families)
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(f.c_str()));
  // Sans faces read best at small sizes on a phone-like screen.
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
  if (!lang.empty()) FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(lang.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  auto* config = static_cast<FcConfig*>(this->config());
  // FcFontSort expects a pattern that has been through both substitutions.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  // FcFalse leaves the list untrimmed. Trimming drops a face that adds no new character to those
  // before it, yet that face may be the only one to hold the whole text by itself.
  FcFontSet* set = config ? FcFontSort(config, pattern, FcFalse, nullptr, &result) : nullptr;
  if (set) {
    for (int i = 0; i < set->nfont; ++i) {
      FcPattern* font = FcFontRenderPrepare(config, pattern, set->fonts[i]);
      if (!font) continue;
      FcChar8* file = nullptr;
      int index = 0, weight = FC_WEIGHT_REGULAR;
      FcCharSet* charset = nullptr;
      FcBool scalable = FcFalse;
      // A face that does not say whether it is scalable is kept; only a clear no rules it out.
      if (FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch &&
          FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) == FcResultMatch &&
          (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) != FcResultMatch || scalable)) {
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
        // The weight is that of the face found, not the one asked for, so a bold request met by a
        // regular face gives bold = false.
        made->files.push_back({reinterpret_cast<const char*>(file), index, weight >= FC_WEIGHT_DEMIBOLD});
        // file and charset belong to font, so both are copied before it is destroyed.
        made->charsets.push_back(FcCharSetCopy(charset));
      }
      FcPatternDestroy(font);
    }
    FcFontSetDestroy(set);
  }
  FcPatternDestroy(pattern);
  // An empty list is cached too, so a request without a match is not sorted again.
  cache_.push_back(std::move(made));
  return *cache_.back();
}

const FontFile* FontFinder::find(const std::vector<std::string>& families, const std::string& lang, bool bold,
                                 const std::u32string& text) {
  Candidates& c = candidates(families, lang, bold);
  if (c.files.empty()) return nullptr;
  for (std::size_t i = 0; i < c.files.size(); ++i) {
    bool covers = true;
    for (char32_t ch : text) {
      // Spaces and joiners are drawn by any face that holds the letters around them.
      if (ch <= 0x20 || ch == 0x200C || ch == 0x200D || ch == 0x200E || ch == 0x200F) continue;
      if (!FcCharSetHasChar(c.charsets[i], ch)) {
        covers = false;
        break;
      }
    }
    if (covers) return &c.files[i];
  }
  // No face covers the text, so the best match stands in; null is kept for an empty list.
  return &c.files.front();
}

}  // namespace rt
