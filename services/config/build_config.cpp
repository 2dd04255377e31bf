#include "services/config/build_config.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "runtime/core/World.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/JsonText.h"
#include "runtime/storage/StoragePaths.h"

namespace services {

namespace {

constexpr const char* kFile = "build_config.json";

struct LoadedBuildConfig {
  std::optional<BuildConfig> config;
};

std::string text_at(const nlohmann::json& j, const char* group, const char* key) {
  if (!j.contains(group) || !j[group].is_object()) return {};
  const auto& v = j[group].value(key, nlohmann::json());
  return v.is_string() ? v.get<std::string>() : std::string();
}

BuildConfig read_build_config(rt::World& world) {
  BuildConfig c;
  auto file = world.state<rt::StoragePaths>().data_file(kFile);
  std::string problem;
  std::optional<std::string> text;
  if (file) text = rt::read_file_bounded(*file, rt::kMaxRecordBytes, rt::Links::follow, &problem);
  std::optional<nlohmann::json> j;
  if (text) j = rt::parse_json(*text, &problem);
  if (!j || !j->is_object()) {
    world.log().line(std::string("build config: ") + kFile + " unreadable (" + (problem.empty() ? "not an object" : problem) +
                     "); the store and privacy links open nothing");
    return c;
  }
  c.ios_app_page = text_at(*j, "store", "ios_app");
  c.ios_developer_page = text_at(*j, "store", "ios_developer");
  c.android_app_page = text_at(*j, "store", "android_app");
  c.android_developer_page = text_at(*j, "store", "android_developer");
  c.privacy_ios = text_at(*j, "privacy", "ios");
  c.privacy_other = text_at(*j, "privacy", "other");
  return c;
}

}  // namespace

const BuildConfig& build_config(rt::World& world) {
  auto& loaded = world.state<LoadedBuildConfig>();
  if (!loaded.config) loaded.config = read_build_config(world);
  return *loaded.config;
}

}  // namespace services
