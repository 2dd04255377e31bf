#include "runtime/display/Desktop.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "runtime/core/Launch.h"
#include "runtime/core/World.h"
#include "runtime/gfx/Renderer.h"
#include "runtime/harness/Harness.h"

namespace rt {
namespace {

TEST(Desktop, MessagesShowForAWhilePromptsTakeScriptedAnswersAndOnlyWebAddressesOpen) {
  HarnessOptions o;
  o.graphics = true;
  Harness h(o);
  RoomDef room;
  room.id = 1;
  h.world().add_room(room);
  h.world().start_in(1);
  World& w = h.world();

  show_message(w, "sprite load error: UI/missing.png");
  EXPECT_TRUE(w.log().contains("message: sprite load error: UI/missing.png"));
  h.step();
  Image shown = renderer(w).read_window();
  EXPECT_EQ(shown.pixel(512, 40), 0xFFFFFFFFu);  // the box's white above the text
  std::filesystem::create_directories(HILLHOP_SCREENSHOT_DIR);
  h.screenshot(std::filesystem::path(HILLHOP_SCREENSHOT_DIR) / "message.png");
  h.step(4 * 60 + 2);
  EXPECT_TRUE(w.state<DesktopState>().messages.empty());

  // Headless with no answer ready: cancelled, and said so.
  EXPECT_EQ(prompt_integer(w, "Set money", 10), std::nullopt);
  EXPECT_FALSE(w.log().lines_starting_with("prompt:").empty());
  w.state<DesktopState>().prompt_answer = [](const std::string& caption, long long initial) {
    return caption == "Set money" ? std::optional<long long>(initial + 5) : std::nullopt;
  };
  EXPECT_EQ(prompt_integer(w, "Set money", 10), 15);

  EXPECT_TRUE(open_url(w, "https://example.org/hillhop"));
  EXPECT_FALSE(open_url(w, "file:///etc/passwd"));
  EXPECT_FALSE(open_url(w, "--help"));
  EXPECT_EQ(w.state<DesktopState>().opened_urls, std::vector<std::string>{"https://example.org/hillhop"});
}

// The prompt's own loop reads the events while it is up; the key and the button that opened it
// come up meanwhile, and the game must see them up afterwards.
TEST(Desktop, WhatComesUpDuringAPromptIsUpAfterIt) {
  HarnessOptions o;
  o.graphics = true;
  Harness h(o);
  RoomDef room;
  room.id = 1;
  h.world().add_room(room);
  h.world().start_in(1);
  World& w = h.world();
  w.state<Launch>().headless = false;  // a real prompt, on the offscreen window
  auto push = [](Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_KEYDOWN || type == SDL_KEYUP) e.key.keysym.sym = key;
    e.button.button = SDL_BUTTON_LEFT;  // for the mouse events
    SDL_PushEvent(&e);
  };
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  push(SDL_KEYDOWN, SDLK_m);
  push(SDL_MOUSEBUTTONDOWN, 0);
  h.step();
  ASSERT_TRUE(w.input().key_down('M'));
  ASSERT_TRUE(w.input().device(0).down);

  push(SDL_KEYUP, SDLK_m);
  push(SDL_MOUSEBUTTONUP, 0);
  push(SDL_KEYDOWN, SDLK_ESCAPE);
  EXPECT_EQ(prompt_integer(w, "Set money", 10), std::nullopt);
  h.step();
  EXPECT_FALSE(w.input().key_down('M'));
  EXPECT_FALSE(w.input().device(0).down);
}

}  // namespace
}  // namespace rt
