/*
 * Lists sound packs in the data folder and plays out the download of one without moving a file.
 * Listing and download state live in the world's RemoteAssets, and a non-empty path there means a
 * download runs. remote_assets_download fills that state, the installed pump advances it once per
 * frame, and progress or the end goes out as async messages. finish clears the path, which frees
 * the slot for the next download.
 */
#include "platform/remote_assets_sdk.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/PlatformState.h"
#include "platform/network_state.h"
#include "runtime/core/Subsystem.h"
#include "runtime/core/World.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/StoragePaths.h"

namespace sdk {

namespace {

RemoteAssets& assets(rt::World& world) { return world.state<PlatformState>().remote_assets; }

// "./sound/" and "sound" name the same folder; none for a path that would leave the data.
std::optional<std::string> normalised(std::string_view path) {
  while (path.substr(0, 2) == "./") path.remove_prefix(2);
  while (!path.empty() && path.back() == '/') path.remove_suffix(1);
  if (path.empty() || !rt::is_contained_relative(path)) return std::nullopt;
  return std::string(path);
}

std::optional<std::filesystem::path> data_folder(rt::World& world, std::string_view path) {
  auto rel = normalised(path);
  if (!rel) return std::nullopt;
  return world.state<rt::StoragePaths>().data_file(*rel);
}

// A pack is a folder with at least one clip in it.
bool holds_clips(const std::filesystem::path& folder) { return !rt::list_files(folder, "*.ogg").empty(); }

std::int64_t folder_bytes(const std::filesystem::path& folder) {
  std::int64_t total = 0;
  for (const auto& name : rt::list_files(folder, "*")) {
    // A file whose size cannot be read counts as nothing instead of throwing.
    std::error_code ec;
    const auto size = std::filesystem::file_size(folder / name, ec);
    if (!ec) total += static_cast<std::int64_t>(size);
  }
  return total;
}

std::string reply(const char* r, const char* reason = nullptr) {
  nlohmann::json j = {{"r", r}};
  if (reason) j["reason"] = reason;
  return j.dump();
}

void report(rt::World& world, nlohmann::json message) {
  message["id"] = "remote_assets";
  // Read from the shared state, so a report has to be made before the path is cleared.
  message["path"] = assets(world).path;
  world.post_async(std::move(message));
}

void finish(rt::World& world, const char* status) {
  report(world, {{"status", status}});
  auto& a = assets(world);
  // Erased before the path is cleared, as the path is the key; from then on
  // remote_assets_on_device no longer rules the pack out.
  if (std::string_view(status) == "complete") a.off_device.erase(a.path);
  a.path.clear();
}

// One frame of the running download: its share so far, a report now and then, the end.
void advance(rt::World& world) {
  auto& a = assets(world);
  if (a.path.empty()) return;
  if (!is_online(world)) return finish(world, "error");
  ++a.frames;
  // Multiplied before dividing, since frames / kDownloadFrames in integers would stay 0 until the
  // last frame.
  const std::int64_t received = std::min(a.total_size, a.total_size * a.frames / kDownloadFrames);
  // With fail_at 0.5 and 1000 bytes the download ends in error on the first frame that reaches
  // 500; at 1 it fails on the last frame, before complete.
  if (a.fail_at && static_cast<double>(received) >= *a.fail_at * static_cast<double>(a.total_size))
    return finish(world, "error");
  // The last frame reports the full size before finish sends complete.
  if (a.frames == 1 || a.frames % kProgressEvery == 0 || a.frames >= kDownloadFrames)
    report(world, {{"status", "download"}, {"total_size", a.total_size}, {"downloaded_size", received}});
  if (a.frames >= kDownloadFrames) finish(world, "complete");
}

class RemoteAssetsPump : public rt::Subsystem {
 public:
  void frame_begin(rt::World& world) override { advance(world); }
};

}  // namespace

std::string remote_assets_find_start(rt::World& world, std::string_view folder) {
  auto& a = assets(world);
  a.listing.clear();
  a.next = 0;
  if (auto dir = data_folder(world, folder))
    for (const auto& name : rt::list_dirs(*dir))
      if (holds_clips(*dir / name)) a.listing.push_back(name);
  return remote_assets_find_next(world);
}

std::string remote_assets_find_next(rt::World& world) {
  auto& a = assets(world);
  // An empty string marks the end of the listing.
  return a.next < a.listing.size() ? a.listing[a.next++] : "";
}

std::string remote_assets_download(rt::World& world, std::string_view path) {
  auto& a = assets(world);
  // One download at a time: a second start would overwrite the running one's path and counters.
  if (!a.path.empty()) return reply("error", "another download is running");
  if (!is_online(world)) return reply("error", "offline");
  auto rel = normalised(path);
  auto dir = data_folder(world, path);
  if (!rel || !dir || !holds_clips(*dir)) return reply("error", "no such pack");
  a.path = *rel;
  a.total_size = folder_bytes(*dir);
  a.frames = 0;
  return reply("start");
}

// Posts no report, and a pack marked as off the device stays so.
void remote_assets_cancel(rt::World& world) { assets(world).path.clear(); }

bool remote_assets_downloading(rt::World& world) { return !assets(world).path.empty(); }

bool remote_assets_on_device(rt::World& world, std::string_view path) {
  auto rel = normalised(path);
  auto dir = data_folder(world, path);
  return rel && dir && holds_clips(*dir) && !assets(world).off_device.contains(*rel);
}

void remote_assets_keep_off_device(rt::World& world, std::string_view path) {
  // Stored in normalised form, so that finish and the device check use the same key.
  if (auto rel = normalised(path)) assets(world).off_device.insert(*rel);
}

void remote_assets_fail_at(rt::World& world, std::optional<double> share) { assets(world).fail_at = share; }

void install_remote_assets(rt::World& world) {
  // A second pump would advance the download twice a frame.
  if (!world.subsystem<RemoteAssetsPump>()) world.install<RemoteAssetsPump>();
}

}  // namespace sdk
