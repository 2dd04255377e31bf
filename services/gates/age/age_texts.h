#pragma once
#include <string>
#include <string_view>

namespace services {

// The age gate's own texts by language code: de, es, fr, it, pl and pt have their own,
// every other code gets English.
// The window: 0 the explanation, 1 the confirm caption, 2 the privacy link.
std::string get_age_loc_text1(std::string_view code, int n);
// The year list: 0 the title, 1 OK, 2 Cancel.
std::string get_age_loc_text2(std::string_view code, int n);

}  // namespace services
