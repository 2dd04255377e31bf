/*
 * Opens the captcha, handing it the caller and the event number for success.
 */
#include "menus/menu/parental_gate.h"

#include "runtime/core/World.h"
#include "services/gates/parental/captcha_dialog.h"

namespace menus {

void ask_parental_gate(rt::Instance& caller) { services::captcha(caller.world(), caller, kGatePassed); }

}  // namespace menus
