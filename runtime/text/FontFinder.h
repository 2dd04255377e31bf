#pragma once
#include <future>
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
// The system's font list is read on a thread of its own from the moment the finder is made:
// the first screen shows no text, and reading it takes longer than that screen's start.
class FontFinder {
 public:
  FontFinder();
  ~FontFinder();
  FontFinder(const FontFinder&) = delete;
  FontFinder& operator=(const FontFinder&) = delete;

  // Waits for the font list the first time.
  bool ok() { return config() != nullptr; }
  // The best font for text (UTF-32) in language lang ("ar", "zh-cn"…); none when the system
  // has no font at all.
  const FontFile* find(const std::vector<std::string>& families, const std::string& lang, bool bold,
                       const std::u32string& text);

 private:
  struct Candidates;
  Candidates& candidates(const std::vector<std::string>& families, const std::string& lang, bool bold);
  void* config();  // FcConfig, once read
  std::future<void*> loading_;
  void* config_ = nullptr;
  std::vector<std::unique_ptr<Candidates>> cache_;
};

}  // namespace rt
