#pragma once

namespace rt {
class World;
}

namespace frame {

// The shared dialog text image at index as it is now (the services host makes them again when
// the language changes); -1 for none. Elements that show one keep the index and ask again
// at every draw, so an image replaced since is never drawn.
int dialog_text_image(rt::World& world, int index);

}  // namespace frame
