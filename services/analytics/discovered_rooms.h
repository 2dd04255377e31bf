#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace rt {
class World;
}

namespace services {

// The rooms ever entered on this device, stored as "discovered_rooms.map": {"rooms": {name:
// 1, ...}, "file_name": "discovered_rooms.map"}. A room in it is never reported again.
class discovered_rooms {
 public:
  static constexpr const char* kFile = "discovered_rooms.map";

  discovered_rooms();
  // The stored record replaces the empty one; a missing, empty or unreadable file keeps it empty.
  void load(rt::World& world);

  int check_discover(const std::string& room_name) const;
  // Records the room, saves at once and reports it.
  void discover_room(rt::World& world, const std::string& room_name);
  void send_anal(rt::World& world, const std::string& room_name) const;

  const nlohmann::json& data() const { return data_; }

 private:
  nlohmann::json data_;
};

}  // namespace services
