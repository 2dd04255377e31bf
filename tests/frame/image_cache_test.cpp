/*
 * Checks the sprite cache, which hands out one image per name until FreeRes empties its queue, and
 * a placeholder for what it cannot load. The fake platform counts loads and frees, so the tests
 * can tell a cached answer from a new load.
 */
#include "frame/draw/image_cache.h"

#include <gtest/gtest.h>

#include "support/GameHarness.h"

namespace frame::test {
namespace {

TEST(ImageCache, OneImageANameUntilTheNextFreeing) {
  support::GameHarness g;
  g.data().write("UI/a.png");
  g.data().write("UI/b.png");
  auto& w = g.world();
  int first = loadSprite(w, "UI/a.png", "pic");
  EXPECT_EQ(loadSprite(w, "UI/b.png", "pic"), first);  // the name answers; the path is not compared
  EXPECT_EQ(g.platform.loads, 1);
  EXPECT_EQ(g.platform.images[first].info.xorig, 100);  // origin at the centre
  // The two functions take name and path in opposite order but share one cache, so this line adds
  // a single load.
  EXPECT_EQ(load_sprite(w, "other", "UI/b.png"), loadSprite(w, "UI/b.png", "other"));
  FreeRes(w);
  EXPECT_FALSE(g.platform.images[first].alive);
  EXPECT_TRUE(g.state().load_res.empty());
  int again = loadSprite(w, "UI/a.png", "pic");
  EXPECT_NE(again, first);
  // Three loads: "pic", "other", and "pic" again after the freeing.
  EXPECT_EQ(g.platform.loads, 3);
  int frees = g.platform.frees;
  // An image that is already gone must not be freed a second time, so the count of frees stays
  // where it was.
  g.platform.images[again].alive = false;  // its owner freed it already
  FreeRes(w);
  FreeRes(w);  // an empty queue does nothing
  EXPECT_EQ(g.platform.frees, frees);
}

TEST(ImageCache, AMissingFileIsThePlaceholderForTheWholeRunWithOneDesktopMessage) {
  for (int os : {rt::kOsDesktop, rt::kOsAndroid}) {
    support::GameHarness g(os);
    auto& w = g.world();
    EXPECT_EQ(loadSprite(w, "UI/missing.png", "gone"), placeholder_sprite);
    FreeRes(w);
    g.data().write("UI/missing.png");  // even once the file turns up
    EXPECT_EQ(loadSprite(w, "UI/missing.png", "gone"), placeholder_sprite);
    // FreeRes must leave the shared placeholder alive, as later failures hand out the same image.
    EXPECT_TRUE(g.platform.images[placeholder_sprite].alive);
    EXPECT_EQ(g.platform.loads, 0);
    if (os == rt::kOsDesktop)
      EXPECT_EQ(g.platform.messages, (std::vector<std::string>{"sprite load error: UI/missing.png"}));
    else
      EXPECT_TRUE(g.platform.messages.empty());
  }
}

TEST(ImageCache, PathsThatLeaveTheDataFolderAreNotRead) {
  support::GameHarness g(rt::kOsAndroid);
  // One path climbs out with "..", the other is absolute; both get the placeholder without a load
  // being tried.
  EXPECT_EQ(loadSprite(g.world(), "../../etc/passwd", "x"), placeholder_sprite);
  EXPECT_EQ(loadSprite(g.world(), "/etc/passwd", "y"), placeholder_sprite);
  EXPECT_EQ(g.platform.loads, 0);
}

}  // namespace
}  // namespace frame::test
