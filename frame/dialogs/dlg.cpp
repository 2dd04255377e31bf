/*
 * Creates a dialog together with its veil and close button, builds the contents one timer update
 * later and takes everything down in close(). The veil and the close button lead there through
 * user event kClose, the back key directly or through timer 3. Buttons, texts and pictures are not
 * tied to one dialog: close() destroys every one of them in the world, along with every dialog.
 */
#include "frame/dialogs/dlg.h"

#include "frame/FrameLinks.h"
#include "frame/buttons/btn_close.h"
#include "frame/dialogs/dlg_btn.h"
#include "frame/dialogs/dlg_pic.h"
#include "frame/dialogs/dlg_text.h"
#include "frame/dialogs/get_dialog.h"
#include "frame/dialogs/screen_locker.h"
#include "frame/draw/Backend.h"
#include "frame/draw/draw.h"
#include "frame/draw/image_cache.h"
#include "frame/screens/room_numbers.h"
#include "frame/view/sprite_geometry.h"
#include "runtime/core/World.h"

namespace frame {

void dlg::on_create() {
  mtObj::on_create();
  track_back_key = 1;
  sprite_index = loadSprite(world(), "UI/spr_dlg_base.png", "spr_frame_captcha");
  const auto* room = world().current_room();
  x = (room ? room->width : 1024) / 2.0;
  y = (room ? room->height : 575) / 2.0;
  image_xscale = image_yscale = 0.9;
  depth = -200;
  auto& veil = world().create<screen_locker>(0, 0, 0);
  veil.obj = id();
  veil.ev = kClose;
  veil.depth = depth + 1;
  scr = veil.id();
  toast = 1;
  // The frame's edges follow from its sprite, position and scale, so those are set before the
  // close button is placed.
  auto& close_button = world().create<btn_close>(frame_right() - 22, frame_top() + 60, depth - 1);
  close_button.obj = id();
  close_button.ev = kClose;
  ist = close_button.id();
  name.clear();
  // The name is still empty here, and open_dialog sets it after create returns, so building waits
  // for timer 1.
  timers[1] = 1;
}

double dlg::frame_right() const { return image_rect(*this).right; }
double dlg::frame_top() const { return image_rect(*this).top; }
double dlg::frame_bottom() const { return image_rect(*this).bottom; }

void dlg::on_timer(int timer) {
  if (timer == 1) user_event(kBuild);
  if (timer == 2) toast = 1;
  if (timer == 3) user_event(kClose);
}

void dlg::on_user(int n) {
  if (n == kBuild) get_dialog(*this, name);
  if (n == kClose) close();
}

void dlg::back_key_event() {
  // In the race the close waits for the next timer update, so that every receiver of this
  // press still finds the race paused.
  if (world().room() == room::terrain_room)
    timers[3] = 1;
  else
    close();
}

// A dialog that goes takes its own veil and close button with it, also when another
// dialog's close destroys it: a veil left behind would swallow every later touch.
void dlg::on_destroy() {
  if (auto* veil = world().find(scr)) veil->destroy();
  if (auto* close_button = world().find(ist)) close_button->destroy();
}

void dlg::close() {
  // ok() sends kClose to each dialog, but the first close destroys them all; this check keeps the
  // others from resuming the race or destroying again.
  if (!alive()) return;
  if (name == "pause")
    if (auto& resume = world().state<FrameLinks>().resume_race) resume(world());
  world().each<dlg>([](dlg& d) { d.destroy(); });
  world().each<dlg_btn>([](dlg_btn& b) { b.destroy(); });
  world().each<dlg_text>([](dlg_text& t) { t.destroy(); });
  world().each<dlg_pic>([](dlg_pic& p) { p.destroy(); });
}

void dlg::on_draw() {
  if (mt_gui != 1) draw_self_image(*this);
}

void dlg::on_gui_draw_end() {
  if (mt_gui != 1) return;
  // Later draws cover earlier ones, so the veil comes first and the close button last.
  if (auto* veil = dynamic_cast<screen_locker*>(world().find(scr))) veil->draw_veil();
  draw_self_image(*this);
  world().each<dlg_btn>([](dlg_btn& b) { b.draw(); });
  if (auto* close_button = world().find(ist)) draw_self_image(*close_button);
}

dlg& open_dialog(rt::World& world, const std::string& name) {
  const auto* room = world.current_room();
  auto& d = world.create<dlg>((room ? room->width : 1024) / 2.0, (room ? room->height : 575) / 2.0, 0);
  d.name = name;
  return d;
}

void dialog_network_toast(rt::World& world) {
  world.each<dlg>([&](dlg& d) {
    if (d.toast != 1) return;
    backend(world).toast("Check your network connection");
    // At 60 frames a second this is 180 updates, after which timer 2 lets the dialog show the
    // toast again.
    d.timers[2] = 3 * world.fps();
    d.toast = 0;
  });
}

}  // namespace frame
