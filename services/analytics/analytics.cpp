/*
 * Reports the session and the player's way through the rooms as events. Timers that re-arm
 * themselves count minutes and ten-second steps, on_step counts frames, and the room callbacks
 * send these counters with the room's label and start the per-room ones afresh.
 */
#include "services/analytics/analytics.h"

#include <algorithm>

#include "frame/FrameState.h"
#include "frame/screens/room_numbers.h"
#include "frame/screens/rooms.h"
#include "runtime/core/World.h"
#include "services/analytics/send_event.h"

namespace services {

void analytics::on_create() {
  rt::World& w = world();
  room_frames = 0;
  minutes = 1;
  timers[kMinutesTimer] = seconds(60);
  room_session_counter = 0;
  user_flow_timer = 1;
  timers[kUserFlowTimer] = seconds(10);
  timers[kHeartbeatTimer] = seconds(10);
  send_event(w, "session_numb", {std::to_string(w.state<frame::FrameState>().run_count)});
  send_event(w, "new_session", {});
  discovered_struct = discovered_rooms();
  discovered_struct.load(w);
}

void analytics::on_timer(int timer) {
  if (timer == kHeartbeatTimer) {
    send_event(world(), "session", {});
    timers[kHeartbeatTimer] = seconds(10);
  } else if (timer == kMinutesTimer) {
    ++minutes;
    timers[kMinutesTimer] = seconds(60);
  } else if (timer == kUserFlowTimer) {
    // Starts at 1 on entering a room, so leaving after 25 s reports 3. minutes counts from 1 in
    // the same way.
    ++user_flow_timer;
    timers[kUserFlowTimer] = seconds(10);
  }
}

void analytics::on_step() {
  ++room_frames;
  // At 60 fps this fires at frames 600, 1200 and so on; seconds() is at least 1, so the modulus is
  // not zero.
  if (room_frames % seconds(10) == 0) send_event(world(), "10_counter", {label()});
}

void analytics::on_room_start() {
  // Passing through free_res_room sends no funnel events and does not raise the room count.
  if (in_transit_room()) return;
  room_frames = 0;
  ++room_session_counter;
  user_flow_timer = 1;
  // Re-arming lines the ten-second steps up with the entry into this room.
  timers[kUserFlowTimer] = seconds(10);
  send_event(world(), "funnel", {label(), "enter", std::to_string(minutes)});
  const std::string name = resource_name();
  // A room is recorded as discovered only if check_discover does not know it yet, under its
  // resource name rather than its label.
  if (discovered_struct.check_discover(name) == 0) discovered_struct.discover_room(world(), name);
}

void analytics::on_room_end() {
  if (in_transit_room()) return;
  rt::World& w = world();
  send_event(w, "funnel", {label(), "end", std::to_string(minutes)});
  send_event(w, "user_flow",
             {std::to_string(w.state<frame::FrameState>().run_count), std::to_string(room_session_counter),
              label(), std::to_string(user_flow_timer)});
}

void analytics::no_fill(const std::string& kind) { send_event(world(), "ads_counter", {"no_fill", kind}); }

int analytics::seconds(int s) const { return std::max(1, s * world().fps()); }

bool analytics::in_transit_room() const { return world().room() == frame::room::free_res_room; }

std::string analytics::label() const { return frame::get_room_name(world(), world().room()); }

// Empty when the world has no current room definition.
std::string analytics::resource_name() const {
  const auto* def = world().current_room();
  return def ? def->name : "";
}

}  // namespace services
