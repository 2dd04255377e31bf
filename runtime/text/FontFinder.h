#pragma once
#include <memory>
#include <string>
#include <vector>

namespace rt {

// One font file that fontconfig offers (a collection holds several faces: index).
struct FontFile {
  std::string path;
  int index = 0;
  bool bold = false;  // the face itself is bold (no synthetic emboldening needed)
};

// Finds font files through fontconfig: the preferred families first, then whatever the
// system has for the language, and among those the first that covers every character.
class FontFinder {
 public:
  FontFinder();
  ~FontFinder();
  FontFinder(const FontFinder&) = delete;
  FontFinder& operator=(const FontFinder&) = delete;

  bool ok() const { return config_ != nullptr; }
  // The best font for text (UTF-32) in language lang ("ar", "zh-cn"…); none when the system
  // has no font at all.
  const FontFile* find(const std::vector<std::string>& families, const std::string& lang, bool bold,
                       const std::u32string& text);

 private:
  struct Candidates;
  Candidates& candidates(const std::vector<std::string>& families, const std::string& lang, bool bold);
  void* config_ = nullptr;  // FcConfig
  std::vector<std::unique_ptr<Candidates>> cache_;
};

}  // namespace rt
