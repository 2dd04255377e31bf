#pragma once
#include "frame/buttons/btnBack.h"
#include "frame/touch/mtObj.h"
#include "menus/claw/claw_machine.h"
#include "menus/claw/claw_toy.h"
#include "runtime/core/Ref.h"

namespace menus::claw {

// Runs the claw room: the coin, the controls, the drop, grab, rise, return and open, and the
// win. Its own visibility and touch switch tell where the play is: shown and touchable, it
// waits for a coin; hidden, a coin is in and the controls are live; shown and untouchable, it
// shows the win screen (or the coin sliding in).
class prize_claw_controller : public frame::mtObj {
 public:
  enum State { idle = 0, lowering = 1, closing = 2, raising = 3, returning = 4, opening = 5 };

  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void on_room_end() override;
  void on_user(int n) override;
  void touch_down_any() override;

  // Whether the carriage controls may act: a coin is in and the claw is at rest.
  bool controls_live() const { return state == idle && !visible && final_sequence == 0; }
  // The down button: lowering starts.
  void drop();
  // A toy touches the chute's sensor; each toy and each room counts one win.
  void toy_won(claw_toy& toy);

  claw_machine machine;
  int state = idle;
  int state_countdown = -1;
  int insert_coin = 0;
  double insert_coin_progress = 0;
  double coin_width = 0, coin_height = 0;
  double camera_lerp_spd = 0.02;
  int final_sequence = 0;
  double final_bg_alpha = 0;
  int final_toy_img_ind = -1;

 private:
  void count_down();
  void lowering_step();
  void raising_step();
  void returning_step();
  void ease_view();
  void close_claw();
  void draw_coin_slide();
  void draw_win_screen();
  void controls_on();
  void wait_for_coin();
  bool on_back_button(int device) const;
  void switch_touch_objects(int enable);

  rt::Ref<frame::btnBack> back_;
  int raising_frames_ = 0;
};

}  // namespace menus::claw
