/*
 * Reads the build's settings file once and answers lookups of keys and addresses from the parsed
 * copy. build_config keeps the result in the world's state, load fetches the text and logs a line
 * when it is unusable, and parse_build_config turns the text into a BuildConfig. The per-system
 * lookups take that BuildConfig and choose the iOS value for kOsIos and the other value for any
 * other system. Their addresses may have a phone scheme, which desktop_page then turns into a web
 * page.
 */
#include "services/config/build_config.h"

#include <initializer_list>
#include <nlohmann/json.hpp>

#include "frame/stores/text_files.h"
#include "runtime/core/Launch.h"
#include "runtime/core/World.h"
#include "runtime/storage/StoragePaths.h"

namespace services {

namespace {

using nlohmann::json;

bool is_web_address(std::string_view a) { return a.starts_with("https://") || a.starts_with("http://"); }

// Follows the keys down from the root. A missing key, a non-object on the way or a final value
// that is no string gives "", so one bad entry leaves the other settings usable.
std::string text_at(const json& root, std::initializer_list<const char*> path) {
  const json* at = &root;
  for (const char* key : path) {
    if (!at->is_object() || !at->contains(key)) return {};
    at = &(*at)[key];
  }
  return at->is_string() ? at->get<std::string>() : std::string();
}

// The empty optional means "not loaded yet", which differs from a loaded config whose fields are
// all empty; a failed load is therefore not tried again.
struct KeptBuildConfig {
  std::optional<BuildConfig> config;
};

BuildConfig load(rt::World& world) {
  const auto file = world.state<rt::StoragePaths>().data_file(kBuildConfigFile);
  const std::string text = file ? frame::file_read_text(*file) : std::string();
  std::string why = "missing or empty";
  if (!text.empty())
    if (auto config = parse_build_config(text, &why)) return *config;
  world.log().line(std::string("build config: ") + kBuildConfigFile + " " + why +
                   "; the store and privacy links open nothing");
  return {};
}

}  // namespace

std::optional<BuildConfig> parse_build_config(std::string_view text, std::string* why) {
  // The false turns exceptions off: broken text gives a discarded value, which is no object and
  // fails the next test.
  const json root = json::parse(text, nullptr, false);
  // why is written on this path alone and must not be null here.
  if (!root.is_object()) return *why = "is no JSON object", std::nullopt;
  BuildConfig c;
  c.ad_app_key_ios = text_at(root, {"ad_app_keys", "ios"});
  c.ad_app_key_other = text_at(root, {"ad_app_keys", "other"});
  c.android_package_name = text_at(root, {"android_package_name"});
  c.app_store_app_page = text_at(root, {"store", "app_store_app_page"});
  c.app_store_developer_page = text_at(root, {"store", "app_store_developer_page"});
  c.google_play_app_address = text_at(root, {"store", "google_play_app_address"});
  c.google_play_developer_page = text_at(root, {"store", "google_play_developer_page"});
  c.privacy_page_ios = text_at(root, {"privacy_pages", "ios"});
  c.privacy_page_other = text_at(root, {"privacy_pages", "other"});
  // An empty beginning is left out because it would match every address in desktop_page. The JSON
  // object yields its keys in sorted order, so where one beginning starts another, the shorter
  // comes first and wins.
  if (auto pages = root.find("desktop_pages"); pages != root.end() && pages->is_object())
    for (const auto& [from, to] : pages->items())
      if (!from.empty() && to.is_string() && is_web_address(to.get_ref<const std::string&>()))
        c.desktop_pages.emplace_back(from, to.get<std::string>());
  return c;
}

const BuildConfig& build_config(rt::World& world) {
  auto& kept = world.state<KeptBuildConfig>().config;
  if (!kept) kept = load(world);
  return *kept;
}

const std::string& ad_app_key(const BuildConfig& c, int os) {
  return os == rt::kOsIos ? c.ad_app_key_ios : c.ad_app_key_other;
}

std::string app_store_address(const BuildConfig& c, int os) {
  return os == rt::kOsIos ? c.app_store_app_page : c.google_play_app_address + c.android_package_name;
}

std::string developer_store_address(const BuildConfig& c, int os) {
  return os == rt::kOsIos ? c.app_store_developer_page : c.google_play_developer_page;
}

const std::string& privacy_page(const BuildConfig& c, int os) {
  return os == rt::kOsIos ? c.privacy_page_ios : c.privacy_page_other;
}

std::string desktop_page(const BuildConfig& c, std::string_view address) {
  if (is_web_address(address)) return std::string(address);
  // The matched beginning is replaced and the rest kept: with "shop:" mapped to a page P,
  // "shop:abc" becomes P followed by "abc".
  for (const auto& [from, to] : c.desktop_pages)
    if (address.starts_with(from)) return to + std::string(address.substr(from.size()));
  return "";
}

}  // namespace services
