#pragma once
#include <string>

namespace rt {
class World;
}

namespace services {

// The ad SDK's consent value goes to analytics once per installation: the INI file
// "consent_info" in the save folder remembers that it went ([consent] init=1). A missing or
// unreadable file counts as not yet reported. Whether it was sent now.
bool report_consent_once(rt::World& world, const std::string& consent_value);

}  // namespace services
