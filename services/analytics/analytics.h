#pragma once
#include <string>

#include "runtime/core/Instance.h"
#include "runtime/core/OneOnly.h"
#include "services/analytics/discovered_rooms.h"

namespace services {

// The lasting analytics host: reports the launch, a heartbeat every 10 s, each room's start
// and end with the time spent in it, the flow from room to room and each room's first visit.
// The transit room between screens is not reported and counts as no room.
class analytics : public rt::Instance, public rt::OneOnly<analytics> {
 public:
  static constexpr int kHeartbeatTimer = 1, kMinutesTimer = 2, kUserFlowTimer = 3;

  void on_create() override;
  void on_timer(int timer) override;
  void on_step() override;
  void on_room_start() override;
  void on_room_end() override;
  void on_draw() override {}

  // An ad of this kind ("inter", "banner", "reward") failed to load.
  void no_fill(const std::string& kind);

  int minutes = 1;               // 1 plus the whole minutes since creation
  int room_session_counter = 0;  // room starts in this launch
  int user_flow_timer = 1;       // 1 at a room start, plus 1 every 10 s in the room
  long long room_frames = 0;     // frames since the last room start
  discovered_rooms discovered_struct;

 private:
  int seconds(int s) const;
  bool in_transit_room() const;
  std::string label() const;
  std::string resource_name() const;
};

}  // namespace services
