/*
 * Starts the picture outside edit mode and draws it, with the editor's centre guide after it.
 */
#include "frame/dialogs/dlg_pic.h"

#include "frame/draw/draw.h"
#include "runtime/core/World.h"

namespace frame {

void dlg_pic::on_create() {
  mtObj::on_create();
  reset_editor();
}

void dlg_pic::on_draw() {
  draw_self_image(*this);
  editor_centre_guide(*this, *this);
}

}  // namespace frame
