#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <array>
#include <map>
#include <set>

#include "frame/buttons/btn_close.h"
#include "frame/dialogs/dlg.h"
#include "frame/dialogs/screen_locker.h"
#include "frame/screens/room_numbers.h"
#include "frame/touch/mtObj.h"
#include "runtime/core/Random.h"
#include "services/ServicesGame.h"
#include "services/gates/parental/capBtn.h"
#include "services/gates/parental/captcha_dialog.h"
#include "services/gates/parental/captcha_question.h"
#include "support/GameHarness.h"

namespace services {
namespace {

TEST(ParentalGate, QuestionsStayInRangeWithFourDifferentAnswersOneOfThemTheSum) {
  std::set<int> sums;
  std::set<int> right_slots;
  bool both_zero = false;
  // Fixed seeds make the run repeatable, and the trace names the seed of a failing question so
  // that it can be drawn again alone.
  for (std::uint64_t seed = 1; seed <= 5000; ++seed) {
    rt::Random random(seed);
    const CaptchaQuestion q = draw_captcha_question(random);
    SCOPED_TRACE(testing::Message() << "seed " << seed << ": " << q.task_string());
    ASSERT_GE(q.num1, 0);
    ASSERT_GE(q.num2, 0);
    ASSERT_LE(q.num1 + q.num2, 10);
    ASSERT_EQ(q.num3, q.num1 + q.num2);
    std::set<int> distinct(q.answers.begin(), q.answers.end());
    // The set drops duplicates, so four entries left mean four different answers; its first and
    // last elements are the smallest and the largest.
    ASSERT_EQ(distinct.size(), 4u);
    ASSERT_GE(*distinct.begin(), 0);
    ASSERT_LE(*distinct.rbegin(), 10);
    ASSERT_EQ(std::count(q.answers.begin(), q.answers.end(), q.num3), 1);
    sums.insert(q.num3);
    right_slots.insert(static_cast<int>(std::find(q.answers.begin(), q.answers.end(), q.num3) - q.answers.begin()));
    both_zero |= q.num1 == 0 && q.num2 == 0;
  }
  EXPECT_EQ(sums.size(), 11u) << "every sum from 0 to 10 comes up";
  EXPECT_EQ(right_slots.size(), 4u) << "the right answer is not always in one place";
  EXPECT_TRUE(both_zero);
}

// Stands in for the menu button that opened the gate: counts the gate's user event.
class gate_caller : public rt::Instance {
 public:
  // Takes the event number given to captcha() below and ignores others. The gate is expected to
  // exist still while it sends the event. If it were gone, kNoInstance would be stored, which has
  // no right press on record and fails the final check.
  void on_user(int n) override {
    if (n != 14) return;
    ++passes;
    auto* gate = world().first<captcha_dialog>();
    passed_gates.push_back(gate ? gate->id() : rt::kNoInstance);
  }
  int passes = 0;
  std::vector<rt::InstanceId> passed_gates;
};

// The menu, headless, with the real sizes of the gate's pictures so that taps land as on screen.
struct GateGame {
  // The sizes are set before the game runs on to the menu, so they are known when the first gate
  // is opened. Failures here use EXPECT because the ASSERT macros cannot return from a
  // constructor.
  GateGame() : g(options()) {
    g.platform.sizes["spr_dlg_base.png"] = support::FakePlatform::box(700, 460);
    g.platform.sizes["spr_captcha_greybase.png"] = support::FakePlatform::box(520, 120);
    g.platform.sizes["spr_close_button.png"] = support::FakePlatform::box(72, 72);
    g.platform.sizes["spr_capBtn"] = support::FakePlatform::box(120, 100);
    EXPECT_TRUE(test::settle_in(g, frame::room::menu));
    g.h().step();
  }
  static support::GameOptions options() {
    support::GameOptions o;
    o.built_data = true;
    o.first_room = frame::room::start_room;
    return o;
  }
  support::GameHarness g;
};

// Gives the whole mask box of an instance, or a box of no size at its position when it has no
// mask, so callers need no separate case.
frame::Box centre_box(const rt::Instance& i) {
  auto b = frame::instance_mask_box(i);
  return b ? *b : frame::Box{i.x, i.y, i.x, i.y};
}

// Random taps anywhere, on the answers and on the close button, and back keys, on a gate
// that is opened again whenever it closes: the caller moves on only after a press on the
// right answer, once per gate, and a closed gate leaves nothing of itself behind.
TEST(ParentalGate, TenThousandRandomTapsAndBackKeys) {
  GateGame game;
  rt::World& w = game.g.world();
  rt::Harness& h = game.g.h();
  auto& caller = w.create<gate_caller>(0, 0, 0);
  caller.persistent = true;
  rt::Random dice(777);
  // Filled while a gate is open and read after the last action, when the gates are gone; hence the
  // ids and not pointers.
  std::map<rt::InstanceId, bool> right_pressed;  // by gate
  int opened = 0, closed_without_pass = 0;
  rt::InstanceId current = rt::kNoInstance;
  int passes_before = 0;

  // Holds the rule for each frame: an open gate has one veil, one close button and four answers,
  // and without a gate there are none of these. A failed ASSERT leaves just this lambda, so the
  // loop has to ask for failures itself.
  auto watch = [&] {
    if (auto* gate = w.first<captcha_dialog>()) {
      w.each<capBtn>([&](capBtn& b) {
        // A frozen button whose number is the sum counts as a press on the right answer.
        if (b.num == gate->num3 && b.btn_frozen == 1) right_pressed[gate->id()] = true;
      });
      ASSERT_EQ(w.count<captcha_dialog>(), 1);
      ASSERT_EQ(w.count<frame::screen_locker>(), 1);
      ASSERT_EQ(w.count<frame::btn_close>(), 1);
      ASSERT_EQ(w.count<capBtn>(), 4);
      return;
    }
    ASSERT_EQ(w.count<frame::screen_locker>(), 0) << "a veil was left behind";
    ASSERT_EQ(w.count<frame::btn_close>(), 0) << "a close button was left behind";
    ASSERT_EQ(w.count<capBtn>(), 0) << "an answer was left behind";
  };

  for (int action = 0; action < 10000; ++action) {
    if (!w.exists<captcha_dialog>()) {
      // Settles the previous gate before a new one opens: if the passes have not grown since it
      // was opened, it closed without passing. On the first round there is no gate to settle.
      if (current != rt::kNoInstance && caller.passes == passes_before) ++closed_without_pass;
      passes_before = caller.passes;
      current = captcha(w, caller, 14).id();
      ++opened;
    }
    const auto* gate = w.first<captcha_dialog>();
    const int roll = static_cast<int>(dice.integer(99));
    // Rolls below 20 press the back key, 20 to 64 aim at an answer, 65 to 74 at the close button,
    // and the rest land anywhere.
    if (roll < 20) {
      h.back_key();
    } else {
      double x = dice.real(1024), y = dice.real(575);
      if (roll < 65) {
        const rt::Instance* answer = w.find(gate->answers[dice.integer(3)]);
        const frame::Box b = centre_box(*answer);
        // The margin of 10 on each side makes some taps just miss the answer.
        x = dice.range(b.left - 10, b.right + 10);
        y = dice.range(b.top - 10, b.bottom + 10);
      } else if (roll < 75) {
        x = w.find(gate->istt)->x;
        y = w.find(gate->istt)->y;
      }
      h.press(0, x, y, false);
      h.step();
      // Looks between press and release, so that a right press is noted before the release can let
      // the caller on and close the gate.
      watch();
      h.release(0, x, y, false);
    }
    // The varying gap lets the next input fall at different moments of a gate's opening and
    // closing.
    const int frames = 1 + static_cast<int>(dice.integer(5));
    for (int f = 0; f < frames; ++f) {
      h.step();
      watch();
      if (testing::Test::HasFatalFailure()) return;
    }
    ASSERT_FALSE(w.exists<frame::dlg>()) << "the back key reached the menu behind the gate";
    ASSERT_EQ(w.room(), frame::room::menu);
  }

  ASSERT_EQ(caller.passed_gates.size(), static_cast<std::size_t>(caller.passes));
  std::set<rt::InstanceId> once(caller.passed_gates.begin(), caller.passed_gates.end());
  EXPECT_EQ(once.size(), caller.passed_gates.size()) << "a gate let the caller on twice";
  for (rt::InstanceId gate : caller.passed_gates) EXPECT_TRUE(right_pressed[gate]) << "passed without the right answer";
  std::printf("gates: %d opened, %d passed, %d closed without passing\n", opened, caller.passes, closed_without_pass);
  // These floors keep the checks above from passing on a run where hardly any gate was passed or
  // closed.
  EXPECT_GT(caller.passes, 100);
  EXPECT_GT(closed_without_pass, 1000);
  // Each gate ends in at most one of the two ways, and the last one may not be counted yet: with
  // 1,200 passed and 3,799 closed, at least 4,999 must have been opened.
  EXPECT_GT(opened, caller.passes + closed_without_pass - 1);
}

}  // namespace
}  // namespace services
