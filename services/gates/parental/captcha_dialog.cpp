/*
 * Builds the dialog from separate instances and routes its outcomes through on_user. on_create
 * makes the veil, close button and answers, each holding the dialog's id, and captcha() then fills
 * in the caller and its event. A clicked answer stores its number in otvet and raises kCheck,
 * which turns into kSuccess or kCancel. Both end in close_all, and on_destroy removes the parts.
 */
#include "services/gates/parental/captcha_dialog.h"

#include "frame/buttons/btn_close.h"
#include "frame/dialogs/screen_locker.h"
#include "frame/draw/Backend.h"
#include "frame/draw/draw.h"
#include "frame/draw/image_cache.h"
#include "frame/text/text_images.h"
#include "frame/view/sprite_geometry.h"
#include "runtime/core/World.h"
#include "services/gates/parental/capBtn.h"
#include "services/gates/parental/captcha_question.h"

namespace services {

namespace {

constexpr std::uint32_t kQuestionColour = 0x086AFF;
// The vertical offset comes to about -78.33 px from the dialog's y, before scaling.
constexpr double kPanelDx = 15, kPanelDy = -385 + 256.0 + 2.0 / 3.0 + 50;

}  // namespace

void captcha_dialog::on_create() {
  mtObj::on_create();
  rt::World& w = world();
  track_back_key = 1;
  sprite_index = frame::loadSprite(w, "UI/spr_dlg_base.png", "spr_frame_captcha");
  const auto* room = w.current_room();
  // Without a current room the dialog is placed as in a 1024 x 575 one.
  x = (room ? room->width : 1024) / 2.0;
  y = (room ? room->height : 575) / 2.0;
  image_xscale = image_yscale = 1;
  depth = -200;
  spr = frame::loadSprite(w, "UI/spr_captcha_greybase.png", "spr_podklad");
  obj = rt::kNoInstance;
  ev = -4;

  auto& veil = w.create<frame::screen_locker>(0, 0, 0);
  veil.obj = id();
  // The veil and the close button both carry kCancel, so neither leads to the caller's event.
  veil.ev = kCancel;
  // The depths go veil -199, dialog -200, close button and answers -201; keep that order when
  // changing one.
  veil.depth = -199;
  ist = veil.id();
  const frame::Box rect = frame::image_rect(*this);
  auto& close_button = w.create<frame::btn_close>(rect.right - 35, rect.top + 35, -201);
  close_button.sprite_index = frame::loadSprite(w, "UI/spr_close_button.png", "spr_close_button");
  close_button.obj = id();
  close_button.ev = kCancel;
  istt = close_button.id();

  const CaptchaQuestion q = draw_captcha_question(w.random());
  num1 = q.num1;
  num2 = q.num2;
  num3 = q.num3;
  task_string = q.task_string();
  for (int i = 0; i < 4; ++i) {
    auto& b = w.create<capBtn>(303 + 150 * i, y + 100, depth - 1);
    b.ind = std::to_string(q.answers[i]);
    b.num = q.answers[i];
    b.gate = id();
    answers[i] = b.id();
  }
  // No sum is negative, so a check before an answer is chosen counts as wrong.
  otvet = -1;
}

// The gate takes its veil, close button and answers with it however it goes: a veil left
// behind would swallow every later touch of the screen.
void captcha_dialog::on_destroy() {
  rt::World& w = world();
  // A part may have gone already, so each one is looked up by id first.
  for (rt::InstanceId part : {ist, istt})
    if (rt::Instance* i = w.find(part)) i->destroy();
  for (rt::InstanceId a : answers)
    if (rt::Instance* i = w.find(a)) i->destroy();
}

// Reaches every gate and answer in the world, so gates open at the same time close together.
void captcha_dialog::close_all() {
  rt::World& w = world();
  w.each<captcha_dialog>([](captcha_dialog& d) { d.destroy(); });
  w.each<capBtn>([](capBtn& b) { b.destroy(); });
}

void captcha_dialog::on_user(int n) {
  if (!alive()) return;
  // The check is rewritten into one of the two outcomes, so an answer takes the same path as a
  // direct event.
  if (n == kCheck) n = otvet == num3 ? kSuccess : kCancel;
  if (n == kSuccess) {
    // The caller is told before the gate is destroyed, and is skipped if it has gone meanwhile.
    if (rt::Instance* caller = world().find(obj); caller && caller->alive()) caller->user_event(ev);
    close_all();
  } else if (n == kCancel) {
    close_all();
  }
}

void captcha_dialog::on_draw() {
  rt::World& w = world();
  frame::draw_self_image(*this);
  const double px = x + kPanelDx * image_xscale, py = y + kPanelDy * image_yscale;
  frame::draw_sprite_ext(w, spr, 0, px, py, image_xscale, image_yscale, 0, frame::c_white, 1);
  // The sum is fitted to the grey panel it stands on, so that any question fits.
  double box_w = 500, box_h = 100;
  if (auto info = frame::image_info(w, spr)) {
    box_w = info->width - 20;
    box_h = info->height - 20;
  }
  const double scale = frame::text_scale_box(w, box_w, box_h, task_string) * image_xscale;
  frame::draw_text_scaled(w, px, py, task_string, "fnt_default", kQuestionColour, 1, 1, scale, 1);
}

captcha_dialog& captcha(rt::World& world, rt::Instance& caller, int ev) {
  auto& gate = world.create<captcha_dialog>(0, 0, 0);
  // on_create resets obj and ev, so they are set only after create.
  gate.obj = caller.id();
  gate.ev = ev;
  return gate;
}

}  // namespace services
