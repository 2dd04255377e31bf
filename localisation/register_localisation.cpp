/*
 * Connects this subsystem to the frame by filling the FrameLinks in the world's state with its
 * language, text and action functions, then adds the language room. Once it has run,
 * device_language reaches get_lang through the link rather than its fallback.
 */
#include "localisation/register_localisation.h"

#include "frame/FrameLinks.h"
#include "localisation/language/get_lang.h"
#include "localisation/screen/lang_actions.h"
#include "localisation/screen/language_room.h"
#include "localisation/text/dialog_texts.h"
#include "localisation/text/ui_texts.h"
#include "runtime/core/World.h"

namespace localisation {

void register_localisation(rt::World& world) {
  auto& links = world.state<frame::FrameLinks>();
  links.get_lang = get_lang;
  links.get_text = [](rt::World& w, std::string_view key) { return get_text(w, key); };
  links.dialog_text = current_dialog_text;
  links.actions["retry_download"] = retry_download;
  links.actions["def_lang"] = def_lang;
  links.actions["another_lang"] = another_lang;
  add_language_room(world);
}

}  // namespace localisation
