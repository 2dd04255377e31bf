#include "localisation/register_localisation.h"

#include "frame/FrameLinks.h"
#include "localisation/language/get_lang.h"
#include "localisation/text/dialog_texts.h"
#include "localisation/text/ui_texts.h"
#include "runtime/core/World.h"

namespace localisation {

void register_localisation(rt::World& world) {
  auto& links = world.state<frame::FrameLinks>();
  links.get_lang = get_lang;
  links.get_text = [](rt::World& w, std::string_view key) { return get_text(w, key); };
  links.dialog_text = current_dialog_text;
}

}  // namespace localisation
