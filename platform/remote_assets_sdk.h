#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace rt {
class World;
}

namespace sdk {

// The remote asset service's stand-in. A phone fetches the voice packs from the store; here
// a pack is a folder of "sound/" in the data folder that holds clips, and its "download"
// only takes its time: it reports {"id": "remote_assets", "status": "download",
// "total_size", "downloaded_size"} every few frames and then "complete", or "error" when it
// fails or the network goes (network_state.h). Tests and scripted runs choose which packs
// are still to be fetched and whether downloads fail.

// The listing of a folder of packs ("./sound/"): the first name, then the next; "" at the end.
std::string remote_assets_find_start(rt::World& world, std::string_view folder);
std::string remote_assets_find_next(rt::World& world);

// Starts fetching a pack ("sound/de"). The reply is a JSON text: {"r": "start"} once the
// download runs, else {"r": "error", "reason": ...} (offline, no such pack, another running).
std::string remote_assets_download(rt::World& world, std::string_view path);
// Stops the running download; nothing more is reported for it.
void remote_assets_cancel(rt::World& world);
bool remote_assets_downloading(rt::World& world);

// Whether a pack is on the device: shipped, or downloaded in this run.
bool remote_assets_on_device(rt::World& world, std::string_view path);

// --- the scriptable states ---
// The pack stays off the device until it is downloaded.
void remote_assets_keep_off_device(rt::World& world, std::string_view path);
// Every later download fails once this share (0 to 1) of it has come; none: they complete.
void remote_assets_fail_at(rt::World& world, std::optional<double> share);

// Joins the service to the frame loop, which moves its downloads on; once, at boot.
void install_remote_assets(rt::World& world);

inline constexpr int kDownloadFrames = 120;  // a whole pack, 2 s at 60 frames a second
inline constexpr int kProgressEvery = 6;     // frames between two progress reports

}  // namespace sdk
