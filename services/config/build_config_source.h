#pragma once

namespace services {

// data/config/build.json as the build found it (generated).
extern const char* const kBuiltInBuildConfig;

}  // namespace services
