#pragma once
#include <array>
#include <string>

#include "frame/touch/back_key.h"
#include "frame/touch/mtObj.h"

namespace services {

// The parental gate: a sum to solve over a veil, with four answers and a close button. Only
// the right answer sends the caller its user event, once; every other way out closes it.
// Its frame takes the taps that land between the answers, so a near miss does not cancel.
class captcha_dialog : public frame::mtObj, public frame::BackKeyReceiver {
 public:
  static constexpr int kCancel = 1;
  static constexpr int kSuccess = 2;
  static constexpr int kCheck = 3;

  void on_create() override;
  void on_destroy() override;
  void on_user(int n) override;
  void on_draw() override;
  void back_key_event() override { user_event(kCancel); }

  int spr = -1;                            // the grey panel behind the question
  rt::InstanceId obj = rt::kNoInstance;    // the caller
  int ev = -4;                             // the caller's user event for the right answer
  rt::InstanceId ist = rt::kNoInstance;    // the veil
  rt::InstanceId istt = rt::kNoInstance;   // the close button
  std::array<rt::InstanceId, 4> answers{};
  int num1 = 0, num2 = 0, num3 = 0;
  std::string task_string;
  int otvet = -1;  // the answer chosen

 private:
  void close_all();
};

// Opens the parental gate for caller, which gets user event ev when the right answer is chosen.
captcha_dialog& captcha(rt::World& world, rt::Instance& caller, int ev);

}  // namespace services
