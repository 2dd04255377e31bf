#pragma once

namespace rt {
class World;
}

namespace services {

// Makes the shared dialog text images again in the current language (after the language
// screen). Entries taken before are deleted and never drawn again. Does nothing while there
// is no services host.
void rebuild_dialog_texts(rt::World& world);

}  // namespace services
