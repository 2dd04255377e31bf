/*
 * Checks on-screen messages, integer prompts and the opening of addresses in one world with
 * graphics on. The three share the DesktopState kept by the world, so the test reads messages and
 * opened_urls from it and puts prompt_answer into it. Order matters: the cancelled prompt has to
 * come before an answer function is set.
 */
#include "runtime/input/Desktop.h"

#include <gtest/gtest.h>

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
  // From here a prompt gets its result from this function: 10 + 5 gives 15, and a caption other
  // than this one gives nullopt.
  w.state<DesktopState>().prompt_answer = [](const std::string& caption, long long initial) {
    return caption == "Set money" ? std::optional<long long>(initial + 5) : std::nullopt;
  };
  EXPECT_EQ(prompt_integer(w, "Set money", 10), 15);

  EXPECT_TRUE(open_url(w, "https://example.org/hillhop"));
  EXPECT_FALSE(open_url(w, "file:///etc/passwd"));
  EXPECT_FALSE(open_url(w, "--help"));
  // A refused address leaves no entry here.
  EXPECT_EQ(w.state<DesktopState>().opened_urls, std::vector<std::string>{"https://example.org/hillhop"});
}

}  // namespace
}  // namespace rt
