/*
 * Checks how the build settings are parsed, loaded and turned into store and privacy addresses.
 * One test compares the loaded settings with a parse of the built-in text, another gives
 * desktop_page a small prefix table, and the last puts different files in a fresh data folder and
 * reads back both the settings and the log.
 */
#include "services/config/build_config.h"

#include <gtest/gtest.h>

#include "runtime/core/Launch.h"
#include "runtime/storage/Files.h"
#include "services/config/build_config_source.h"
#include "support/GameHarness.h"

namespace services::test {
namespace {

TEST(BuildConfig, TheShippedFileIsTheBuiltInCopyAndHoldsEverySetting) {
  support::GameOptions o;
  o.built_data = true;
  support::GameHarness g(o);
  std::string why;
  const auto built_in = parse_build_config(kBuiltInBuildConfig, &why);
  ASSERT_TRUE(built_in) << why;
  const BuildConfig& c = build_config(g.world());
  // Guards the comparisons below: after a fallback the settings would equal the built-in copy as
  // well, so a silent log is what shows that the file itself was accepted.
  EXPECT_FALSE(g.log().contains("build config:"));
  EXPECT_EQ(c.ad_app_key_ios, built_in->ad_app_key_ios);
  EXPECT_EQ(c.privacy_page_other, built_in->privacy_page_other);
  EXPECT_NE(c.ad_app_key_ios, c.ad_app_key_other);
  // Every store address opens on the desktop as a web page.
  for (int os : {rt::kOsIos, rt::kOsAndroid})
    for (const std::string& a :
         {app_store_address(c, os), developer_store_address(c, os), privacy_page(c, os)})
      EXPECT_TRUE(desktop_page(c, a).starts_with("https://")) << a;
  EXPECT_EQ(app_store_address(c, rt::kOsAndroid), c.google_play_app_address + c.android_package_name);
}

TEST(BuildConfig, DesktopPagesMapPhoneSchemesAndRefuseOthers) {
  BuildConfig c;
  c.desktop_pages = {{"itms-apps://apps.store.example/", "https://apps.store.example/"},
                     {"market://details?id=", "https://play.store.example/store/apps/details?id="}};
  EXPECT_EQ(desktop_page(c, "https://a.example/x"), "https://a.example/x");
  EXPECT_EQ(desktop_page(c, "itms-apps://apps.store.example/developer/id7"),
            "https://apps.store.example/developer/id7");
  EXPECT_EQ(desktop_page(c, "market://details?id=org.x"),
            "https://play.store.example/store/apps/details?id=org.x");
  for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "market://search?q=x", ""})
    EXPECT_EQ(desktop_page(c, refused), "") << refused;
}

TEST(BuildConfig, ABadOrMissingFileLogsOneLineAndFallsBackToTheBuiltInSettings) {
  std::string valid = kBuiltInBuildConfig;
  // The new key has the same form as the old one, so the file stays valid and can still be told
  // from the built-in copy. If the old key were not in the text, replace would throw
  // std::out_of_range.
  valid.replace(valid.find("3f1c0a9d2"), 9, "0123456ab");
  const struct {
    const char* what;
    std::optional<std::string> text;
    const char* ios_key;
  } cases[] = {
      {"missing", std::nullopt, "3f1c0a9d2"},
      {"not json", "{ app keys", "3f1c0a9d2"},
      {"bad key", R"({"ad_app_keys": {"ios": "XYZ", "other": "b7e42d610"}})", "3f1c0a9d2"},
      {"a file of our own", valid, "0123456ab"},
  };
  for (const auto& c : cases) {
    auto data = std::make_shared<support::DataRoot>();
    if (c.text) data->write(kBuildConfigFile, *c.text);
    support::GameHarness g(rt::kOsIos, data);
    const BuildConfig& config = build_config(g.world());
    EXPECT_EQ(config.ad_app_key_ios, c.ios_key) << c.what;
    // The bad-key file names no privacy page, so a filled one shows that the whole file was
    // dropped, not just the key.
    EXPECT_FALSE(config.privacy_page_ios.empty()) << c.what;
    const auto& lines = g.log().history();
    const auto told = std::count_if(lines.begin(), lines.end(),
                                    [](const std::string& l) { return l.rfind("build config:", 0) == 0; });
    // An empty optional is unequal to any string, so the missing file also expects its one line.
    EXPECT_EQ(told, c.text == valid ? 0 : 1) << c.what;
  }
}

}  // namespace
}  // namespace services::test
