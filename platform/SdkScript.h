#pragma once
#include <optional>
#include <string>
#include <vector>

namespace sdk {

// What the ad and remote-config stand-ins do when the game calls them, and what they
// were asked. A normal run lets them answer by themselves; tests and `--sdk` runs script
// them (a failing banner, a fetch that never comes) and read back the calls.
struct SdkScript {
  bool answers = true;  // false: they answer nothing by themselves (the bare test harness)

  // --- ad mediation ---
  int failing_banner_loads = 0;        // the next this many banner loads fail
  int failing_inter_loads = 0;         // the next this many interstitial loads fail
  std::string consent = "1";           // what the consent read gives
  std::string app_key;                 // the key the SDK was started with; empty: not started
  enum class Banner { none, hidden };  // never visible: nothing a child could tap into
  Banner banner = Banner::none;
  int banner_adds = 0, banner_removals = 0, inter_loads = 0;
  std::optional<int> age;  // the age the game passed on

  // --- remote config ---
  bool fetch_never = false;  // the fetch report never comes
  std::string remote_start;  // the start text the service was given

  std::vector<std::string> calls;  // the newest SDK calls, by name, in order
};

}  // namespace sdk
