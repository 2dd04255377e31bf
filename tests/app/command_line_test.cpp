/*
 * Checks parse_command_line through its result, which holds either Options or a ParseError. One
 * test reads back each argument it gave, and the other feeds one faulty command line at a time and
 * looks for a telling part of the message, so the rest of the wording may change.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace app {
namespace {

TEST(CommandLine, GoodArguments) {
  auto r = parse_command_line({"--headless", "--frames", "120", "--os", "android", "--seed", "7",
                               "--save-dir", "/tmp/s", "--data-dir", "/tmp/d", "--screenshot", "a.png",
                               "--until-shown", "12", "-game", "x.win", "--sdk", "no_fetch,banner_fail"});
  auto* o = std::get_if<Options>(&r);
  ASSERT_NE(o, nullptr);
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->frames, 120);
  // The system is kept as a number: android gives 4, ios 3, and no --os at all 0.
  EXPECT_EQ(o->os, 4);
  EXPECT_EQ(o->seed, 7u);
  EXPECT_EQ(o->save_dir, "/tmp/s");
  EXPECT_EQ(o->data_dir, "/tmp/d");
  EXPECT_EQ(o->screenshot, "a.png");
  EXPECT_EQ(o->until_shown, 12);
  // "-game" and its value are handed on in order instead of being refused, unlike "--bogus" in the
  // next test.
  EXPECT_EQ(o->passthrough, (std::vector<std::string>{"-game", "x.win"}));
  EXPECT_EQ(o->sdk, (std::vector<std::string>{"no_fetch", "banner_fail"}));
  auto ios = std::get<Options>(parse_command_line({"--os", "ios"}));
  EXPECT_EQ(ios.os, 3);
  EXPECT_EQ(std::get<Options>(parse_command_line({})).os, 0);
}

TEST(CommandLine, BadArgumentsSayWhat) {
  struct {
    std::vector<std::string> args;
    const char* message_part;
  } cases[] = {{{"--frames"}, "--frames"},
               {{"--frames", "ten"}, "--frames"},
               {{"--frames", "-3"}, "--frames"},
               {{"--os", "windows"}, "desktop, android or ios"},
               {{"--seed", "1x"}, "--seed"},
               {{"--until-shown", "menu"}, "--until-shown"},
               {{"--save-dir"}, "--save-dir"},
               {{"--bogus"}, "unknown option: --bogus"},
               {{"--sdk", "no_fetch,rain"}, "--sdk does not know rain"},
               {{"--sdk"}, "--sdk needs"}};
  for (const auto& c : cases) {
    auto r = parse_command_line(c.args);
    auto* e = std::get_if<ParseError>(&r);
    // The pointer is read on the next line, so a null one must end the test here. Printing args[0]
    // needs every case to have at least one argument.
    ASSERT_NE(e, nullptr) << c.args[0];
    EXPECT_NE(e->message.find(c.message_part), std::string::npos) << e->message;
  }
}

}  // namespace
}  // namespace app
