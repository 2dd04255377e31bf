#pragma once

namespace rt {
class World;
}

namespace frame {

// Points the frame's platform hooks at the runtime's modules (audio; window, renderer and
// text once they are in the build).
void connect_runtime(rt::World& world);

}  // namespace frame
