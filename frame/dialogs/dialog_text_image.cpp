/*
 * Asks the spr_text hook for the image and answers -1 for a negative index or an empty hook.
 */
#include "frame/dialogs/dialog_text_image.h"

#include "frame/FrameLinks.h"
#include "runtime/core/World.h"

namespace frame {

int dialog_text_image(rt::World& world, int index) {
  if (index < 0) return -1;
  auto& hook = world.state<FrameLinks>().spr_text;
  return hook ? hook(world, index) : -1;
}

}  // namespace frame
