#include "services/config/build_config.h"

#include <nlohmann/json.hpp>

#include "frame/stores/text_files.h"
#include "runtime/core/Launch.h"
#include "runtime/core/World.h"
#include "runtime/storage/StoragePaths.h"
#include "services/config/build_config_source.h"

namespace services {

namespace {

using nlohmann::json;

// The settings once read, for the rest of the run.
struct BuildConfigState {
  std::optional<BuildConfig> config;
};

bool is_app_key(const std::string& key) {
  if (key.size() != 9) return false;
  for (char c : key)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

bool is_web_address(std::string_view a) { return a.starts_with("https://") || a.starts_with("http://"); }

// The text at a path of keys, or none when it is missing or no text.
std::optional<std::string> text_at(const json& root, std::initializer_list<const char*> path) {
  const json* at = &root;
  for (const char* key : path) {
    if (!at->is_object() || !at->contains(key)) return std::nullopt;
    at = &(*at)[key];
  }
  if (!at->is_string() || at->get_ref<const std::string&>().empty()) return std::nullopt;
  return at->get<std::string>();
}

struct Field {
  std::initializer_list<const char*> path;
  std::string BuildConfig::*member;
  enum class Kind { key, web, any } kind;
};

const Field kFields[] = {
    {{"ad_app_keys", "ios"}, &BuildConfig::ad_app_key_ios, Field::Kind::key},
    {{"ad_app_keys", "other"}, &BuildConfig::ad_app_key_other, Field::Kind::key},
    {{"android_package_name"}, &BuildConfig::android_package_name, Field::Kind::any},
    {{"store", "app_store_app_page"}, &BuildConfig::app_store_app_page, Field::Kind::web},
    {{"store", "app_store_developer_page"}, &BuildConfig::app_store_developer_page, Field::Kind::any},
    {{"store", "google_play_app_address"}, &BuildConfig::google_play_app_address, Field::Kind::any},
    {{"store", "google_play_developer_page"}, &BuildConfig::google_play_developer_page, Field::Kind::web},
    {{"privacy_pages", "ios"}, &BuildConfig::privacy_page_ios, Field::Kind::web},
    {{"privacy_pages", "other"}, &BuildConfig::privacy_page_other, Field::Kind::web},
};

std::string field_name(const Field& f) {
  std::string name;
  for (const char* key : f.path) name += (name.empty() ? "" : ".") + std::string(key);
  return name;
}

bool read_desktop_pages(const json& root, BuildConfig& out, std::string* why) {
  auto pages = root.find("desktop_pages");
  if (pages == root.end()) return true;
  if (!pages->is_object()) return *why = "desktop_pages is not an object", false;
  for (const auto& [from, to] : pages->items()) {
    if (from.empty() || !to.is_string() || !is_web_address(to.get_ref<const std::string&>()))
      return *why = "desktop_pages." + from + " is no web address", false;
    out.desktop_pages.emplace_back(from, to.get<std::string>());
  }
  return true;
}

BuildConfig load(rt::World& world) {
  std::string why;
  const auto file = world.state<rt::StoragePaths>().data_file(kBuildConfigFile);
  const std::string text = file ? frame::file_read_text(*file) : std::string();
  if (text.empty()) {
    why = "missing or empty";
  } else if (auto config = parse_build_config(text, &why)) {
    return *config;
  }
  world.log().line(std::string("build config: ") + kBuildConfigFile + " " + why +
                   "; using the built-in settings");
  std::string ignored;
  return parse_build_config(kBuiltInBuildConfig, &ignored).value_or(BuildConfig{});
}

}  // namespace

std::optional<BuildConfig> parse_build_config(std::string_view text, std::string* why) {
  const json root = json::parse(text, nullptr, false);
  if (!root.is_object()) return *why = "is no JSON object", std::nullopt;
  BuildConfig out;
  for (const Field& f : kFields) {
    auto value = text_at(root, f.path);
    const bool fits =
        value && (f.kind == Field::Kind::any || (f.kind == Field::Kind::key && is_app_key(*value)) ||
                  (f.kind == Field::Kind::web && is_web_address(*value)));
    if (!fits) return *why = "has no valid " + field_name(f), std::nullopt;
    out.*f.member = *value;
  }
  if (!read_desktop_pages(root, out, why)) return std::nullopt;
  return out;
}

const BuildConfig& build_config(rt::World& world) {
  auto& kept = world.state<BuildConfigState>().config;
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
  for (const auto& [from, to] : c.desktop_pages)
    if (address.starts_with(from)) return to + std::string(address.substr(from.size()));
  return "";
}

}  // namespace services
