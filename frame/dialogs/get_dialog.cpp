/*
 * Fills an open dialog with the contents its name calls for. get_dialog wraps the dialog in a
 * Builder and runs the matching build function, which creates buttons, texts and pictures as
 * separate instances in the world; dlg::close() later finds them by type, not through the dialog.
 * A function that swaps the frame picture does so first, because the close button and the lower
 * button are placed from the edges of the new frame.
 */
#include "frame/dialogs/get_dialog.h"

#include "frame/buttons/btn_close.h"
#include "frame/dialogs/dlg.h"
#include "frame/dialogs/dlg_btn.h"
#include "frame/dialogs/dlg_pic.h"
#include "frame/dialogs/dlg_text.h"
#include "frame/dialogs/position_tables.h"
#include "frame/dialogs/screen_locker.h"
#include "frame/draw/draw.h"
#include "frame/draw/image_cache.h"
#include "runtime/core/World.h"

namespace frame {

namespace {

struct Builder {
  dlg& d;
  // Initialised from d, so d must stay declared above it.
  rt::World& world = d.world();

  dlg_btn& button(double x, double y, int ind, const std::string& use, int label) {
    // With the dialog at depth -200, buttons go to -201, texts to -202 and pictures to -203.
    auto& b = world.create<dlg_btn>(x, y, d.depth - 1);
    b.ind = ind;
    b.use = use;
    b.set_label(label);
    return b;
  }
  dlg_btn& button(double x, double y, int ind, const std::string& use, int label, const char* path,
                  const char* cache) {
    auto& b = button(x, y, ind, use, label);
    b.sprite_index = loadSprite(world, path, cache);
    return b;
  }
  dlg_text& text(Position at, int ind, int label) {
    auto& t = world.create<dlg_text>(at.first, at.second, d.depth - 2);
    t.ind = ind;
    t.set_label(label);
    t.col = c_white;
    return t;
  }
  dlg_pic& picture(Position at, int ind, const char* path, const char* cache) {
    auto& p = world.create<dlg_pic>(at.first, at.second, d.depth - 3);
    p.ind = ind;
    p.sprite_index = loadSprite(world, path, cache);
    return p;
  }
  void frame_picture(const char* path, const char* cache) { d.sprite_index = loadSprite(world, path, cache); }
  // on_create placed the button 60 below the top of the default frame; this puts it 22 in from
  // both edges of the present one, so it must run after frame_picture.
  void close_button_to_corner() {
    if (auto* c = world.find(d.ist)) {
      c->x = d.frame_right() - 22;
      c->y = d.frame_top() + 22;
    }
  }
  // A missing table row puts the element at the middle of the 1024 x 575 design area.
  static Position row(std::optional<Position> p) { return p.value_or(Position{512, 287.5}); }
};

void build_pause(Builder& b) {
  auto* close_button = dynamic_cast<btn_close*>(b.world.find(b.d.ist));
  auto* veil = dynamic_cast<screen_locker*>(b.world.find(b.d.scr));
  // Parts marked for the GUI layer are drawn by dlg::on_gui_draw_end, and only while the dialog's
  // own mt_gui is 1, a value this function leaves as it is.
  if (close_button) close_button->mt_gui = 1;
  if (veil) veil->mt_gui = 1;
  struct Item {
    double dx;
    const char* use;
    const char* path;
    const char* cache;
  };
  // In a room 1024 wide the dialog's x is 512, so restart stands at 322, resume at 512 and the
  // menu button at 702.
  for (const Item& item : {Item{0, "resume_game", "UI/dlg/spr_resume_button.png", "spr_resume_button"},
                           Item{-190, "restart_game", "UI/dlg/spr_replay_button.png", "spr_replay_button"},
                           Item{190, "return_to_menu", nullptr, nullptr}}) {
    // Index -1 stands for no position row, and label -1 for no text over the picture.
    auto& button = b.button(b.d.x + item.dx, b.d.y, -1, item.use, -1);
    button.sprite_index =
        item.path ? loadSprite(b.world, item.path, item.cache) : sprite_named(b.world, "spr_btnHome");
    button.btn_auto_align = 0;
    button.mt_gui = 1;
  }
}

void build_no_inet(Builder& b) {
  b.frame_picture("UI/dlg/spr_no_signal_frame.png", "spr_no_signal_frame");
  b.close_button_to_corner();
  b.button(b.d.x, b.d.frame_bottom() - 85, 3, "ok", 7, "UI/dlg/spr_ok_text_frame1.png", "spr_ok_text_frame1");
  b.text(Builder::row(get_text_pos(2)), 2, 8);
  b.picture({b.d.x, b.d.y - 90}, 1, "UI/dlg/spr_dlg5_6.png", "no_inet");
}

void build_exit(Builder& b) {
  b.frame_picture("UI/spr_exit_frame.png", "spr_exit_frame");
  b.close_button_to_corner();
  b.button(b.d.x, b.d.frame_bottom() - 85, 2, "yes_exit", 7, "UI/dlg/btn_l_size.png", "spr_btn_long");
  b.text(Builder::row(get_text_pos(1)), 1, 14);
}

void build_start_lang(Builder& b) {
  // The usual ways to dismiss a dialog are taken away here: the back key is not tracked, the close
  // button goes and the veil has no one to report to.
  b.d.track_back_key = 0;
  b.d.image_xscale = b.d.image_yscale = 1;
  if (auto* c = b.world.find(b.d.ist)) c->destroy();
  b.d.ist = rt::kNoInstance;
  if (auto* veil = dynamic_cast<screen_locker*>(b.world.find(b.d.scr))) veil->obj = rt::kNoInstance;
  double cy = b.d.y + 110;
  b.button(b.d.x - 250, cy, 4, "retry_download", 17);
  b.button(b.d.x, cy, 5, "def_lang", 18);
  b.button(b.d.x + 250, cy, 6, "another_lang", 19);
  b.text(Builder::row(get_text_pos(3)), 3, 20);
  b.picture(Builder::row(get_pic_pos(2)), 2, "UI/dlg/spr_dlg5_6.png", "no_inet");
}

void build_rate_us(Builder& b) {
  auto at0 = Builder::row(get_btn_pos(0)), at1 = Builder::row(get_btn_pos(1));
  b.button(at0.first, at0.second, 0, "rate", 6);
  b.button(at1.first, at1.second, 1, "", 10, "UI/dlg/btn_l_size.png", "spr_btn_long");
  b.text(Builder::row(get_text_pos(0)), 0, 11);
  b.picture(Builder::row(get_pic_pos(0)), 0, "UI/dlg/spr_pic_dlg7_7.png", "spr_dlg_pic");
}

}  // namespace

// A name that matches none builds nothing and leaves the frame, veil and close button from
// on_create.
void get_dialog(dlg& d, const std::string& name) {
  Builder b{d};
  if (name == "pause") build_pause(b);
  if (name == "no_inet") build_no_inet(b);
  if (name == "exit") build_exit(b);
  if (name == "start_lang") build_start_lang(b);
  if (name == "rate_us") build_rate_us(b);
}

}  // namespace frame
