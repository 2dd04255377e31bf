#pragma once
#include <string>

#include "frame/touch/back_key.h"
#include "frame/touch/mtObj.h"

namespace frame {

// A modal window opened by name: a frame picture at the room's centre over a veil, with a
// close button, whose buttons, texts and pictures are built at its first timer update.
class dlg : public mtObj, public BackKeyReceiver {
 public:
  static constexpr int kClose = 0;
  static constexpr int kBuild = 1;

  void on_create() override;
  void on_destroy() override;
  void on_timer(int timer) override;
  void on_user(int n) override;
  void on_draw() override;
  void on_gui_draw_end() override;
  void back_key_event() override;

  // Where the frame picture's edges are, as it is placed and scaled now.
  double frame_right() const;
  double frame_top() const;
  double frame_bottom() const;

  rt::InstanceId scr = rt::kNoInstance;  // the veil
  rt::InstanceId ist = rt::kNoInstance;  // the close button
  int toast = 1;
  std::string name;

 private:
  void close();
};

// Opens the dialog of that name at the room's centre.
dlg& open_dialog(rt::World& world, const std::string& name);

// Shows the network toast from every open dialog that may show one now, at most once every
// 3 seconds per dialog.
void dialog_network_toast(rt::World& world);

}  // namespace frame
