#pragma once
#include <string>

namespace frame {

class dlg;

// Builds a dialog's content for its name, as the dialog: "pause", "no_inet", "exit",
// "start_lang" and the "rate_us" layout. Any other name builds nothing.
void get_dialog(dlg& dialog, const std::string& name);

}  // namespace frame
