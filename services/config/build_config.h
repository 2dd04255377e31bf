#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {
class World;
}

namespace services {

// The settings of this build ("config/build.json" in the data folder): the ad SDK's app
// keys, the store pages and the privacy pages. Addresses are kept as the phones open them;
// desktop_page turns one into the page the desktop opens.
struct BuildConfig {
  std::string ad_app_key_ios, ad_app_key_other;  // nine lowercase hexadecimal digits each
  std::string android_package_name;
  std::string app_store_app_page;          // a web address
  std::string app_store_developer_page;    // an address of the store app's own scheme
  std::string google_play_app_address;     // the package name follows it
  std::string google_play_developer_page;  // a web address
  std::string privacy_page_ios, privacy_page_other;
  // Phone-scheme beginnings and the web page beginnings that replace them on the desktop.
  std::vector<std::pair<std::string, std::string>> desktop_pages;
};

inline constexpr const char* kBuildConfigFile = "config/build.json";

// The build's settings, read from the data folder on the first call. A missing or damaged
// file logs one line and gives the settings built into the game (the same file's values).
const BuildConfig& build_config(rt::World& world);

// The settings of a configuration text; none, with the reason in *why, when it is not one.
std::optional<BuildConfig> parse_build_config(std::string_view text, std::string* why);

// The app key for the system the game runs as.
const std::string& ad_app_key(const BuildConfig& config, int os);
// The app's own store page and the maker's store page for the system (as the phone opens them).
std::string app_store_address(const BuildConfig& config, int os);
std::string developer_store_address(const BuildConfig& config, int os);
const std::string& privacy_page(const BuildConfig& config, int os);

// The page the desktop opens for an address: a web address as it is, a phone store address
// as its web page; "" for an address of any other scheme.
std::string desktop_page(const BuildConfig& config, std::string_view address);

}  // namespace services
