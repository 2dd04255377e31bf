#include "services/analytics/discovered_rooms.h"

#include "frame/stores/stores.h"
#include "runtime/core/World.h"
#include "services/analytics/send_event.h"

namespace services {

discovered_rooms::discovered_rooms() : data_({{"rooms", nlohmann::json::object()}, {"file_name", kFile}}) {}

void discovered_rooms::load(rt::World& world) {
  auto stored = frame::load_struct(world, kFile);
  if (!stored) return;
  // Only a record whose rooms are an object can be asked about rooms; anything else is damage.
  if (!stored->is_object() || !stored->contains("rooms") || !(*stored)["rooms"].is_object()) {
    world.log().line(std::string("analytics: ") + kFile + " holds no rooms; starting it afresh");
    return;
  }
  data_ = *stored;
  data_["file_name"] = kFile;  // the record is saved under its own name only
}

int discovered_rooms::check_discover(const std::string& room_name) const {
  const auto& rooms = data_["rooms"];
  auto it = rooms.find(room_name);
  return it != rooms.end() && it->is_number() ? it->get<int>() : 0;
}

void discovered_rooms::discover_room(rt::World& world, const std::string& room_name) {
  data_["rooms"][room_name] = 1;
  frame::save_struct(world, data_, kFile);
  send_anal(world, room_name);
}

void discovered_rooms::send_anal(rt::World& world, const std::string& room_name) const {
  send_event(world, "discovered", {room_name});
}

}  // namespace services
