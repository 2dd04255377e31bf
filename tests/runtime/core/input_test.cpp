/*
 * Exercises input without a world: touches and keys are fed in, and begin_frame turns them into
 * the state a frame sees. end_frame then drops the one-frame edges and any clearing, while held
 * buttons and keys stay down. Each test therefore pairs the two calls around what it reads.
 */
#include <gtest/gtest.h>

#include "runtime/core/Input.h"

namespace rt {
namespace {

TEST(Input, EdgesLastOneFrameAndBothEdgesMayFallInOne) {
  Input in;
  View v;
  in.touch_press(1, 100, 50);
  in.begin_frame(v);
  EXPECT_TRUE(in.device(1).pressed);
  EXPECT_TRUE(in.device(1).down);
  in.end_frame();
  in.begin_frame(v);
  EXPECT_FALSE(in.device(1).pressed);
  EXPECT_TRUE(in.device(1).down);
  in.end_frame();
  // A touch that begins and ends between two frames shows both edges in the next one.
  in.touch_press(2, 5, 5);
  in.touch_release(2, 6, 6);
  in.begin_frame(v);
  EXPECT_TRUE(in.device(2).pressed);
  EXPECT_TRUE(in.device(2).released);
  EXPECT_FALSE(in.device(2).down);
  // The release came last, so its position replaces that of the press.
  EXPECT_EQ(in.device(2).gui_x, 6);
}

TEST(Input, RoomPositionFollowsTheCameraAndAFifthFingerIsIgnored) {
  Input in;
  View v;
  v.camera_x = -208;
  v.camera_y = 0;
  v.camera_w = 1440;
  v.gui_w = 1440;
  in.touch_press(0, 100, 200);
  // Device 4 would be the fifth finger. It is ignored, so the loop below finds no other device
  // down.
  in.touch_press(4, 1, 1);
  in.begin_frame(v);
  // Camera and GUI are equally wide, so the scale is 1 and the room position is -208 + 100 = -108.
  EXPECT_EQ(in.device(0).room_x, -108);
  EXPECT_EQ(in.device(0).room_y, 200);
  v.camera_x = 1000;  // the camera moved; the finger did not
  in.end_frame();
  in.begin_frame(v);
  EXPECT_EQ(in.device(0).room_x, 1100);
  for (int d = 1; d < Input::kDevices; ++d) EXPECT_FALSE(in.device(d).down);
}

TEST(Input, ClearingHidesLeftButtonAndKeysForTheRestOfTheFrame) {
  Input in;
  View v;
  in.touch_press(0, 1, 1);
  in.key_press(key::back);
  in.key_press('M');
  in.begin_frame(v);
  EXPECT_TRUE(in.left_pressed());
  in.clear_left_button();
  in.clear_key(key::back);
  EXPECT_FALSE(in.left_pressed());
  EXPECT_TRUE(in.device(0).pressed);  // the raw device stays readable to its poller
  EXPECT_FALSE(in.back_pressed());
  EXPECT_TRUE(in.key_pressed('M'));
  in.end_frame();
  in.begin_frame(v);
  // The clearing ended with the frame. The button and the key were never released, so they read as
  // down again, but M's press edge is gone.
  EXPECT_TRUE(in.left_down());
  EXPECT_TRUE(in.key_down('M'));
  EXPECT_FALSE(in.key_pressed('M'));
}

TEST(Input, HeldKeyRepeatIsNotANewPress) {
  Input in;
  View v;
  in.key_press('A');
  in.begin_frame(v);
  in.end_frame();
  in.key_press('A');  // the system's auto-repeat
  in.begin_frame(v);
  // The key was already down, so a repeated press makes no new edge until a release comes between.
  EXPECT_FALSE(in.key_pressed('A'));
  EXPECT_TRUE(in.key_down('A'));
  in.end_frame();
  in.key_release('A');
  in.begin_frame(v);
  EXPECT_TRUE(in.key_released('A'));
  EXPECT_FALSE(in.key_down('A'));
}

}  // namespace
}  // namespace rt
