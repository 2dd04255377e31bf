/*
 * Checks how a device language becomes one of the game's codes, first through the mapping alone,
 * then through get_lang with the process's locale variables set. A LocaleEnv lives for one pass of
 * the loop, so no case leaks into the next.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "localisation/language/get_lang.h"
#include "runtime/harness/Harness.h"

namespace localisation {
namespace {

TEST(DeviceLanguage, OldCodesMapToTheGamesCodes) {
  const std::pair<const char*, const char*> cases[] = {
      {"in", "id"}, {"iw", "he"}, {"iv", "he"}, {"id", "id"}, {"he", "he"},
      {"de", "de"}, {"en", "en"}, {"sv", "sv"}, {"", ""},
  };
  for (const auto& [device, game] : cases) EXPECT_EQ(map_device_lang(device), game) << device;
}

// Sets the locale variables for one scope and puts the old values back.
class LocaleEnv {
 public:
  explicit LocaleEnv(const char* lang) {
    for (const char* var : kVars) {
      const char* old = std::getenv(var);
      // An unset variable is kept as nullopt, apart from an empty one, and the text is copied
      // before unsetenv can make the pointer stale.
      saved_.push_back(old ? std::optional<std::string>(old) : std::nullopt);
      // LC_ALL and LC_MESSAGES conventionally outrank LANG, so a value from the machine running
      // the test must not remain.
      unsetenv(var);
    }
    setenv("LANG", lang, 1);
  }
  ~LocaleEnv() {
    for (std::size_t i = 0; i < std::size(kVars); ++i)
      saved_[i] ? setenv(kVars[i], saved_[i]->c_str(), 1) : unsetenv(kVars[i]);
  }

 private:
  static constexpr const char* kVars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::optional<std::string>> saved_;
};

TEST(DeviceLanguage, TheLocaleGivesTheMappedCode) {
  rt::Harness harness;
  const std::pair<const char*, const char*> cases[] = {
      {"iw_IL.UTF-8", "he"}, {"in_ID", "id"}, {"de_AT.UTF-8", "de"}, {"C.UTF-8", "en"}, {"POSIX", "en"}};
  for (const auto& [locale, code] : cases) {
    LocaleEnv env(locale);
    EXPECT_EQ(get_lang(harness.world()), code) << locale;
  }
}

}  // namespace
}  // namespace localisation
