#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "runtime/core/World.h"
#include "runtime/gfx/Renderer.h"
#include "runtime/harness/Harness.h"
#include "runtime/harness/TempDir.h"

namespace rt::test {

// A headless world with the real renderer in one empty room of the design size.
class GfxTest : public ::testing::Test {
 protected:
  explicit GfxTest(int window_w = 1024, int window_h = 575) {
    HarnessOptions o;
    o.graphics = true;
    o.window_width = window_w;
    o.window_height = window_h;
    o.data_root = data.path();
    harness = std::make_unique<Harness>(o);
    RoomDef room;
    room.id = 1;
    room.name = "rm_test";
    world().add_room(room);
    world().start_in(1);
  }
  World& world() { return harness->world(); }
  Renderer& gfx() { return renderer(world()); }

  // A sprite of w x h pixels painted by colour_at(x, y) -> 0xRRGGBBAA.
  int make_sprite(int w, int h, const std::function<std::uint32_t(int, int)>& colour_at, int frames = 1) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::uint32_t c = colour_at(x, y);
        std::uint8_t* p = img.at(x, y);
        p[0] = c >> 24, p[1] = c >> 16, p[2] = c >> 8, p[3] = c;
      }
    return gfx().add_sprite(img, frames);
  }

  TempDir data;  // a data root of the test's own
  std::unique_ptr<Harness> harness;
};

// Runs a function in the room's draw event and another in the GUI draw event.
struct Painter : Instance {
  std::function<void(Renderer&)> room, gui;
  void on_draw() override {
    if (room) room(renderer(world()));
  }
  void on_gui_draw() override {
    if (gui) gui(renderer(world()));
  }
};

inline constexpr std::uint32_t kRed = 0xFF0000FF, kGreen = 0x00FF00FF, kBlue = 0x0000FFFF,
                               kOpaqueBlack = 0x000000FF, kOpaqueWhite = 0xFFFFFFFF;

}  // namespace rt::test
