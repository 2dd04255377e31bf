#pragma once
#include <string>
#include <vector>

namespace rt {
class World;
}

namespace services {

// One analytics event: the name and up to five values as a nested path of JSON keys ending
// in a text. More than five values send nothing.
void send_event(rt::World& world, const std::string& name, const std::vector<std::string>& values);

// The JSON text of the values ({"a":{"b":"c"}} for three); empty text for none.
std::string event_json(const std::vector<std::string>& values);
// The desktop debug line of an event.
std::string event_debug_line(const std::string& name, const std::vector<std::string>& values);

}  // namespace services
