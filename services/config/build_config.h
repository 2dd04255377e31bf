#pragma once
#include <string>

namespace rt {
class World;
}

namespace services {

// The build's own settings, read once from "build_config.json" in the data folder: where the
// store and privacy buttons lead. A missing or broken file logs one line and leaves every
// address empty, and a button with an empty address opens nothing.
struct BuildConfig {
  // The store pages, as web pages: the desktop build opens no phone store schemes.
  std::string ios_app_page;          // the game's page in the iOS store
  std::string ios_developer_page;    // the maker's page in the iOS store
  std::string android_app_page;      // the game's page in the Android store
  std::string android_developer_page;
  std::string privacy_ios;    // the maker's own privacy page
  std::string privacy_other;  // the publisher's privacy page, on every other system
};

// The configuration of this build, read at the first call of a run.
const BuildConfig& build_config(rt::World& world);

}  // namespace services
