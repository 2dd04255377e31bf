#pragma once

namespace rt {
class World;
}

namespace localisation {

// The "start_lang" dialog's buttons.
// "start en language": English, and on to the menu.
void def_lang(rt::World& world);
// "select another language": the dialogs close over the grid.
void another_lang(rt::World& world);
// "retry download": the language screen fetches its pending pack again.
void retry_download(rt::World& world);

}  // namespace localisation
