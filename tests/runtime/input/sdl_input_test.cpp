/*
 * Feeds hand-made events through SDL's own queue and checks which touch device, key code or flag
 * they turn into. A test pushes its events and then calls harness.step(), which takes them in
 * before the instances run on_step, so device() shows nothing new until that call. The fixture
 * uses a wide window and a moved camera, so that window, gui and room x differ and a mix-up
 * between them fails a test.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "runtime/core/World.h"
#include "runtime/gfx/Renderer.h"
#include "runtime/harness/Harness.h"
#include "runtime/input/SdlInput.h"

namespace rt {
namespace {

// A window wider than the frame: the design area sits 138 px from the left.
class SdlInputTest : public ::testing::Test {
 protected:
  SdlInputTest() : harness(options()) {
    RoomDef room;
    room.id = 1;
    harness.world().add_room(room);
    harness.world().start_in(1);
    View& v = harness.world().view();
    v.camera_x = 500;  // the camera looks further into the room
    v.camera_y = 40;
    // Opening a window can queue events of its own. Emptying the queue after the harness is built
    // leaves a test with just the events it pushes.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  // Static because it runs in the initializer list, before harness exists. The design area is 1024
  // px wide, so 1300 - 1024 = 276 px are left over, 138 on either side.
  static HarnessOptions options() {
    HarnessOptions o;
    o.graphics = true;
    o.window_width = 1300;
    o.window_height = 575;
    return o;
  }
  const TouchDevice& device(int d) { return harness.world().input().device(d); }

  static void push_mouse(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    // SDL marks mouse events that it makes from touches with SDL_TOUCH_MOUSEID; 0 makes this one
    // an ordinary mouse.
    e.button.which = 0;
    SDL_PushEvent(&e);
  }
  // SDL gives finger positions as fractions of the window, not in pixels as for the mouse. Window
  // x 838 is passed as 838 / 1300, and the float rounding is why finger positions are compared
  // with EXPECT_NEAR.
  static void push_finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
  }
  static void push_key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
  }

  Harness harness;
};

struct Watcher : Instance {
  std::vector<std::pair<int, bool>> presses;  // device, pressed, seen in the step
  void on_step() override {
    for (int d = 0; d < Input::kDevices; ++d)
      if (world().input().device(d).pressed) presses.emplace_back(d, true);
  }
};

TEST_F(SdlInputTest, MouseAndFingerInOneFrameAreTwoDevicesWithGuiAndRoomPositions) {
  auto& w = harness.world().create<Watcher>(0, 0);
  // The finger is reported first; the mouse still keeps device 0.
  push_finger(SDL_FINGERDOWN, 77, (138 + 700) / 1300.0f, 100 / 575.0f);
  push_mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 138 + 200, 300);
  harness.step();
  // One press for either device, both seen by on_step within the step that took the events in.
  ASSERT_EQ(w.presses.size(), 2u);
  EXPECT_EQ(device(0).gui_x, 200);
  EXPECT_EQ(device(0).gui_y, 300);
  // A room position is the gui position plus the camera: 200 + 500 = 700, and 300 + 40 = 340
  // below.
  EXPECT_EQ(device(0).room_x, 700);
  EXPECT_EQ(device(0).room_y, 340);
  EXPECT_NEAR(device(1).gui_x, 700, 0.01);
  EXPECT_NEAR(device(1).gui_y, 100, 0.01);
  EXPECT_NEAR(device(1).room_x, 1200, 0.01);
  EXPECT_NEAR(device(1).room_y, 140, 0.01);

  // The finger moves and lifts; the mouse button stays down.
  push_finger(SDL_FINGERMOTION, 77, (138 + 710) / 1300.0f, 100 / 575.0f);
  harness.step();
  EXPECT_NEAR(device(1).gui_x, 710, 0.01);
  push_finger(SDL_FINGERUP, 77, (138 + 710) / 1300.0f, 100 / 575.0f);
  harness.step();
  EXPECT_FALSE(device(1).down);
  EXPECT_TRUE(device(0).down);
}

TEST_F(SdlInputTest, FingersFillDevicesZeroToThreeAndAFifthIsIgnored) {
  for (int f = 0; f < 5; ++f) push_finger(SDL_FINGERDOWN, 100 + f, 0.5f, 0.5f);
  harness.step();
  for (int d = 0; d < Input::kDevices; ++d) EXPECT_TRUE(device(d).down) << d;
  // Lifting finger 101 frees device 1 for the next finger; the ignored fifth has no effect.
  push_finger(SDL_FINGERUP, 101, 0.5f, 0.5f);
  push_finger(SDL_FINGERUP, 104, 0.5f, 0.5f);
  harness.step();
  EXPECT_FALSE(device(1).down);
  EXPECT_TRUE(device(2).down);
  // Device 1 is the only free one now, as fingers 100, 102 and 103 still hold the others.
  push_finger(SDL_FINGERDOWN, 105, 0.25f, 0.5f);
  harness.step();
  EXPECT_TRUE(device(1).down);
}

TEST_F(SdlInputTest, TheMouseButtonNeverEndsAFingersTouch) {
  push_finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
  harness.step();
  ASSERT_TRUE(device(0).down);
  // A click while the finger holds device 0 (its press is ignored), and a release of a press
  // that began outside the window.
  push_mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 138 + 10, 10);
  push_mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 138 + 10, 10);
  push_mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 138 + 20, 20);
  harness.step();
  EXPECT_TRUE(device(0).down);
  // Still the finger's place: 0.5 * 1300 - 138 = 512. Had the click moved the device, this would
  // be 10 or 20.
  EXPECT_NEAR(device(0).gui_x, 512, 0.01);
  push_finger(SDL_FINGERUP, 5, 0.5f, 0.5f);
  harness.step();
  EXPECT_FALSE(device(0).down);
}

TEST_F(SdlInputTest, KeysRightButtonAndQuit) {
  const std::pair<SDL_Keycode, int> keys[] = {
      {SDLK_BACKSPACE, key::back},
      {SDLK_AC_BACK, key::back},
      {SDLK_m, 'M'},
      {SDLK_7, '7'},
      {SDLK_KP_7, key::numpad(7)},
      {SDLK_KP_0, key::numpad(0)},
      {SDLK_PAGEUP, key::page_up},
      {SDLK_HOME, key::home},
      {SDLK_LSHIFT, key::shift},
      {SDLK_RCTRL, key::control},
      {SDLK_F1, key::f1},
      {SDLK_UNKNOWN, -1},
  };
  for (auto [sdl, code] : keys) EXPECT_EQ(SdlInput::key_code(sdl), code) << sdl;

  push_key(SDL_KEYDOWN, SDLK_BACKSPACE);
  push_mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 138 + 10, 20);
  struct Back : Instance {
    // The flags latch, so a press seen in one step stays recorded if more steps follow.
    bool back = false, right = false;
    void on_step() override {
      back = back || world().input().back_pressed();
      right = right || world().input().right_pressed();
    }
  };
  auto& b = harness.world().create<Back>(0, 0);
  harness.step();
  EXPECT_TRUE(b.back);
  EXPECT_TRUE(b.right);
  // Given in gui pixels like a touch: 148 - 138 = 10.
  EXPECT_EQ(harness.world().input().right_gui_x(), 10);
  EXPECT_FALSE(device(0).down);  // the right button is not a touch

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  harness.step();
  EXPECT_TRUE(harness.world().ended());
}

}  // namespace
}  // namespace rt
