/*
 * Three dialog buttons that end the choice in different ways: English is stored in current_mod
 * before the settings are saved and the room changes, the grid is uncovered again, or the pending
 * download is handed to lang_control, if one exists.
 */
#include "localisation/screen/lang_actions.h"

#include "frame/FrameState.h"
#include "frame/dialogs/dialog_actions.h"
#include "frame/screens/room_goto.h"
#include "frame/screens/room_numbers.h"
#include "frame/stores/stores.h"
#include "localisation/language/languages.h"
#include "localisation/screen/lang_control.h"
#include "runtime/core/World.h"

namespace localisation {

void def_lang(rt::World& world) {
  world.state<frame::FrameState>().current_mod = kEnglish;
  frame::set_setting(world);
  frame::room_goto_ext(world, frame::room::menu, frame::kCrossFade, true);
}

void another_lang(rt::World& world) { frame::ok(world); }

void retry_download(rt::World& world) {
  if (auto* control = world.the<lang_control>()) control->retry_download();
}

}  // namespace localisation
