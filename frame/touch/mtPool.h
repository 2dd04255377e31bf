#pragma once
#include <array>

#include "runtime/core/Instance.h"
#include "runtime/core/OneOnly.h"

namespace frame {

// The touch dispatcher: polls touch devices 0-3 and the back key in its begin step and sends
// the touch events to the touchable objects (mtObj), at most one touch_down a frame.
class mtPool : public rt::Instance, public rt::OneOnly<mtPool> {
 public:
  static constexpr int kDevices = 4;
  // The best depth before any candidate: deeper than any instance can be.
  static constexpr double kNoDepth = 4294967296.0;

  void on_create() override;
  void on_begin_step() override;
  void on_key_press(int key) override;

  int enable = 1;
  int mt_singleMode = 1;
  int track_back_key = 0;
  // Per device, refilled every frame; entries 0-3 are used.
  std::array<double, 5> room_x{}, room_y{}, gui_x{}, gui_y{};
  std::array<int, 5> pressed{}, released{};

 private:
  void poll();
  void dispatch_touches();
};

}  // namespace frame
