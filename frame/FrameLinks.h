#pragma once
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class World;
class Instance;
}  // namespace rt

namespace frame {

// Calls the frame makes into the subsystems built on it (services, localisation, menus,
// race). Those subsystems register themselves here when the game boots, so the frame never
// includes their headers; a call whose subsystem is not registered does nothing.
struct FrameLinks {
  using Factory = std::function<rt::Instance&(rt::World&, double x, double y, double depth)>;
  using Check = std::function<bool(rt::World&)>;
  using Action = std::function<void(rt::World&)>;

  // Object types of later subsystems that the frame creates by name ("service_host", ...).
  std::map<std::string, Factory, std::less<>> factories;
  // Dialog button actions by name ("resume_game", "retry_download", ...).
  std::map<std::string, Action, std::less<>> actions;

  std::function<std::string(rt::World&)> get_lang;  // the device's language code
  // Texts in the current language by key, never empty: the interface texts and the dialog texts.
  std::function<std::string(rt::World&, std::string_view key)> get_text;
  std::function<std::string(rt::World&, std::string_view key)> dialog_text;
  std::function<void(rt::World&, const std::string& name, const std::vector<std::string>& values)> send_event;
  std::function<nlohmann::json(rt::World&)> init_cars_monetization;
  // The shared dialog text image at index as it is now; -1 none. A language change replaces
  // them, so ask again at each draw (frame/dialogs/dialog_text_image.h).
  std::function<int(rt::World&, int index)> spr_text;

  Action resume_race;        // the "pause" dialog closes
  Check parental_gate_open;  // seen as at the back-key press
  // Opens the parental gate for caller, which gets user event ev once the right answer is
  // chosen and nothing otherwise.
  std::function<void(rt::World&, rt::Instance& caller, int ev)> captcha;
  Check no_money_popup_open;
  Action money_changed;   // the developer money prompt changed "money"
  Action confetti_burst;  // the developer confetti key
};

}  // namespace frame
