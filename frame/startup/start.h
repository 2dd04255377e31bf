#pragma once
#include <nlohmann/json_fwd.hpp>

#include "runtime/core/Instance.h"

namespace frame {

// The start room's picture: the boot decodes it while the window opens, where it is played.
inline constexpr const char* kSplashSprite = "spr_splash";

// Whether a start on this system (rt::kOs...) plays the splash. A desktop start is on its way
// to the first screen at its first step, before the splash is ever drawn.
bool plays_splash(int os);

// The start room's one instance: the splash on white, the first globals and stores of the
// run, the eight lasting instances, the waits for the platform, then the first screen.
class start : public rt::Instance {
 public:
  static constexpr double kSplashSeconds = 1.5;
  // How long an Android start waits for the asset-copy report after the splash has played.
  static constexpr double kAssetCopyTimeoutSeconds = 5;

  void on_create() override;
  void on_timer(int timer) override;
  void on_animation_end() override;
  void on_async(const nlohmann::json& message) override;
  void on_user(int n) override;
  void on_draw() override;

  int start_optimize = 0;
  int assets_init = 1;
  bool splash_stopped = false;

 private:
  void assets_ready(bool reported);
  void make_lasting_instances();
  void make_ad_controller();
  void leave();
  int seconds(double s) const;

  int splash_frames_ = 1;
  bool lasting_made_ = false;
};

// The first globals of a run: the clock-seeded random generator, power saving off, the
// screen-change target, the project folder, the image queue and the settings stores.
void startupset(rt::World& world);

}  // namespace frame
