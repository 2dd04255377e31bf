#pragma once
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "runtime/core/Instance.h"
#include "runtime/core/OneOnly.h"

namespace services {

// The lasting ad-mediation controller. It starts the ad SDK and keeps a banner and an
// interstitial loaded in the background without ever showing either; it hides the banner
// when the player leaves a screen (race to race keeps it) and removes it 25 s after the last
// hiding; failed loads are reported and tried again. It also keeps room_pre, the room left
// last, for the services host.
class mediation_child : public rt::Instance, public rt::OneOnly<mediation_child> {
 public:
  static constexpr int kBannerAddTimer = 1, kBannerRemoveTimer = 4, kInterLoadTimer = 5;
  static constexpr int kHideBanner = 0;  // user event

  void on_create() override;
  void on_timer(int timer) override;
  void on_room_end() override;
  void on_user(int n) override;
  void on_async(const nlohmann::json& message) override;
  void on_draw() override {}

  int int_load = 0;           // 1 while an interstitial is loaded
  std::vector<int> ads_list;  // the rooms that keep the banner between them

 private:
  void hide_banner();
  void on_load_answer(const nlohmann::json& message);
  int seconds(int s) const;
  bool banner_room(int room) const;
};

}  // namespace services
