/*
 * Tests scripts at two levels: parse_script turning text into commands or an error, and
 * ScriptPlayer applying those commands to a world. The player is called before each frame, so a
 * command's effect is there for the frame that follows. Waits in the script divide the commands
 * among those calls.
 */
#include "app/Script.h"

#include <gtest/gtest.h>

#include "platform/PlatformState.h"
#include "platform/network_state.h"
#include "runtime/core/Keys.h"
#include "runtime/core/World.h"
#include "runtime/display/Desktop.h"

namespace app {
namespace {

TEST(Script, CommandsParseAndBadLinesSayWhereAndWhat) {
  auto ok = parse_script(
      "# a comment\nwait 3\ntap 1 10.5 20\nkey m  # M for money\nback\nkey numpad7\n"
      "key_down shift\nkey_up 16\nscreenshot out.png\nanswer 250\nanswer cancel\nquit\n");
  auto* cmds = std::get_if<std::vector<ScriptCommand>>(&ok);
  // The message operand is evaluated only when the assertion fails, which is when the result does
  // hold a ScriptError.
  ASSERT_NE(cmds, nullptr) << std::get<ScriptError>(ok).message;
  using K = ScriptCommand::Kind;
  std::vector<K> kinds;
  for (const auto& c : *cmds) kinds.push_back(c.kind);
  // One line may become several commands: tap gives press, wait, release, wait, and key or back
  // gives key_down, wait, key_up. The twelve lines, less the comment, thus make twenty commands,
  // and the indexes below count in this expanded list.
  EXPECT_EQ(kinds, (std::vector<K>{K::wait,     K::press,      K::wait,   K::release,  K::wait,
                                   K::key_down, K::wait,       K::key_up, K::key_down, K::wait,
                                   K::key_up,   K::key_down,   K::wait,   K::key_up,   K::key_down,
                                   K::key_up,   K::screenshot, K::answer, K::answer,   K::quit}));
  EXPECT_EQ((*cmds)[1].x, 10.5);
  // The script's lower-case m arrives as the capital letter's code.
  EXPECT_EQ((*cmds)[5].number, 'M');
  EXPECT_EQ((*cmds)[8].number, rt::key::back);
  EXPECT_EQ((*cmds)[11].number, rt::key::numpad(7));

  // Each text has a single fault. The "screenshot" case shows that empty lines count towards the
  // line number.
  const std::pair<const char*, const char*> bad[] = {
      {"wait", "line 1: wait"},
      {"wait -1", "wait"},
      {"tap 4 1 1", "device 0-3"},
      {"press 0 x 1", "point"},
      {"key nosuchkey", "known key"},
      {"jump 3", "unknown command: jump"},
      {"\n\nscreenshot", "line 3: screenshot"},
      {"answer maybe", "whole number or cancel"},
      {"network maybe", "on or off"},
      {"pack_off_device", "a pack"},
      {"downloads_fail_at 2", "share from 0 to 1"},
  };
  for (auto [text, part] : bad) {
    auto r = parse_script(text);
    auto* e = std::get_if<ScriptError>(&r);
    ASSERT_NE(e, nullptr) << text;
    EXPECT_NE(e->message.find(part), std::string::npos) << e->message;
  }
}

TEST(Script, PlayerFeedsTouchesBetweenFramesAndAnswersPrompts) {
  rt::World world;
  rt::RoomDef room;
  room.id = 1;
  world.add_room(room);
  world.start_in(1);
  struct Seen : rt::Instance {
    std::vector<std::string> log;
    void on_step() override {
      // Device 2 is the one the script taps, so touches on another device would not be logged.
      const auto& d = world().input().device(2);
      if (d.pressed) log.push_back("press " + std::to_string(world().frame()));
      if (d.released) log.push_back("release " + std::to_string(world().frame()));
    }
  };
  auto& seen = world.create<Seen>(0, 0);
  ScriptPlayer player(
      std::get<std::vector<ScriptCommand>>(parse_script("wait 2\ntap 2 5 5\nanswer 7\nanswer cancel")));
  for (int i = 0; i < 6; ++i) {
    player.before_frame(world);
    world.run_frame();
  }
  EXPECT_TRUE(player.finished());
  // After "wait 2" the press is seen in frame 2; the wait inside tap holds it for one frame, so
  // the release follows in frame 3.
  EXPECT_EQ(seen.log, (std::vector<std::string>{"press 2", "release 3"}));
  // Answers are used up in script order: the first prompt gets 7, and the second is cancelled,
  // which gives no value instead of the 0 passed in.
  EXPECT_EQ(rt::prompt_integer(world, "Set money", 0), 7);
  EXPECT_EQ(rt::prompt_integer(world, "Set money", 0), std::nullopt);
}

// The platform stand-ins' states a scripted run sets up: offline, a pack still to be fetched,
// failing downloads.
TEST(Script, PlayerSetsTheNetworkAndTheVoicePacksStates) {
  rt::World world;
  rt::RoomDef room;
  room.id = 1;
  world.add_room(room);
  world.start_in(1);
  // Held by reference, so the checks below see what the player changes later.
  const auto& packs = world.state<sdk::PlatformState>().remote_assets;
  ScriptPlayer player(std::get<std::vector<ScriptCommand>>(
      parse_script("network off\npack_off_device sound/de\ndownloads_fail_at 0.25\nwait 1\n"
                   "network on\ndownloads_fail_at never\n")));
  // Everything up to "wait 1" is applied in this one call; the last two commands are left for the
  // next.
  player.before_frame(world);
  world.run_frame();
  EXPECT_FALSE(sdk::is_online(world));
  EXPECT_TRUE(packs.off_device.contains("sound/de"));
  EXPECT_EQ(packs.fail_at, 0.25);
  // No frame is run after this call, since the commands take effect within before_frame itself.
  player.before_frame(world);
  EXPECT_TRUE(sdk::is_online(world));
  EXPECT_FALSE(packs.fail_at);
}

}  // namespace
}  // namespace app
