#pragma once
#include <string>
#include <vector>

namespace rt {

// How this run was started: read by the game wherever it branches on the system.
struct Launch {
  // The operating-system code the game branches on: 0 desktop, 3 iOS, 4 Android.
  int os = 0;
  bool headless = false;
  // Started with --developer: the developer keys, the coin prompt and the dialog layout
  // editor work. A player's game never has them.
  bool developer = false;
  std::string executable;          // argv[0] as given
  std::vector<std::string> args;   // every command-line item after it
};

inline constexpr int kOsDesktop = 0;
inline constexpr int kOsIos = 3;
inline constexpr int kOsAndroid = 4;

}  // namespace rt
