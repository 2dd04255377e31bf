/*
 * Turns a clip name into a path under a language's sound folder and picks the first one that
 * exists. find_voice_clip() tries current_mod, then "en", and leaves the caller an empty string to
 * test.
 */
#include "localisation/voice/voice_clip.h"

#include <filesystem>

#include "frame/FrameState.h"
#include "frame/logging.h"
#include "runtime/core/World.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/StoragePaths.h"

namespace localisation {

namespace {

std::string extension_of(std::string_view name) {
  return std::filesystem::path(std::string(name)).extension().string();
}

bool data_file_exists(rt::World& world, const std::string& relative) {
  auto file = world.state<rt::StoragePaths>().data_file(relative);
  return file && rt::file_exists(*file);
}

}  // namespace

std::string voice_clip_file(std::string_view lang, std::string_view name) {
  std::string file = "sound/" + std::string(lang) + "/" + std::string(name);
  // "lap1" in "en" becomes "sound/en/lap1.ogg", but "lap.1" already counts as having the extension
  // ".1" and stays as it is.
  if (extension_of(name).empty()) file += ".ogg";
  return file;
}

std::string find_voice_clip(rt::World& world, std::string_view name) {
  const std::string wanted = voice_clip_file(world.state<frame::FrameState>().current_mod, name);
  frame::dlog(world, {std::string(name), extension_of(name), wanted});
  if (data_file_exists(world, wanted)) return wanted;
  const std::string english = voice_clip_file("en", name);
  return data_file_exists(world, english) ? english : std::string();
}

}  // namespace localisation
