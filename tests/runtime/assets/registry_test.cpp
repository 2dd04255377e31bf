#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "runtime/assets/AssetManifest.h"
#include "runtime/assets/AssetRegistry.h"
#include "runtime/gfx/Renderer.h"
#include "runtime/harness/Harness.h"
#include "runtime/harness/TempDir.h"
#include "runtime/storage/Files.h"

namespace rt {
namespace {

TEST(AssetRegistry, SpritesByNumberAndNameShadersAndThePlaceholder) {
  TempDir data;
  std::filesystem::create_directories(data.path() / "sprites");
  std::filesystem::create_directories(data.path() / "shaders");
  Image coin(40, 20);  // two frames of 20 x 20
  coin.at(25, 5)[3] = 255;
  ASSERT_TRUE(save_png(data.path() / "sprites" / "coin.png", coin));
  ASSERT_TRUE(
      write_text_file(data.path() / "shaders" / "flat.frag",
                      "#version 330 core\nin vec4 v_colour;\nout vec4 c;\nvoid main() { c = v_colour; }\n"));
  ASSERT_TRUE(write_text_file(data.path() / "assets.json", R"({
    "sprites": [{"name": "spr_coin", "number": 126, "file": "sprites/coin.png", "frames": 2},
                {"name": "spr_named", "file": "sprites/coin.png", "xorig": 0, "yorig": 0, "bbox": [0, 0, 3, 3]},
                {"name": "spr_lost", "number": 9, "file": "sprites/missing.png"},
                {"name": "spr_sliced", "file": "sprites/coin.png", "frames": 1000000}],
    "shaders": [{"name": "shd_flat", "fragment": "shaders/flat.frag"}]
  })"));
  HarnessOptions o;
  o.graphics = true;
  o.data_root = data.path();
  Harness h(o);
  load_asset_registry(h.world());
  Renderer& r = renderer(h.world());

  EXPECT_EQ(sprite_named(h.world(), "spr_coin"), 126);
  const Sprite* coin_sprite = r.sprite(126);
  ASSERT_NE(coin_sprite, nullptr);
  EXPECT_EQ(coin_sprite->width, 20);
  EXPECT_EQ(coin_sprite->bbox.left, 5);  // frame 1's pixel at x 25 is x 5 of the frame
  int named = sprite_named(h.world(), "spr_named");
  EXPECT_GT(named, 126);
  EXPECT_EQ(r.sprite(named)->xorig, 0);
  EXPECT_EQ(r.sprite(named)->bbox.right, 3);
  EXPECT_EQ(sprite_named(h.world(), "nothing"), -1);
  // More frames than the picture has pixels across: a frame is never narrower than one pixel.
  const Sprite* sliced = r.sprite(sprite_named(h.world(), "spr_sliced"));
  ASSERT_NE(sliced, nullptr);
  EXPECT_EQ(sliced->frames, 40);
  EXPECT_EQ(sliced->width, 1);

  // Sprite 4 exists without being listed; a listed picture that cannot be read shows it.
  ASSERT_NE(r.sprite(kPlaceholderSprite), nullptr);
  const Sprite* lost = r.sprite(9);
  ASSERT_NE(lost, nullptr);
  EXPECT_EQ(lost->texture, r.sprite(kPlaceholderSprite)->texture);
  EXPECT_FALSE(h.world().log().lines_starting_with("sprite: cannot read").empty());

  EXPECT_GE(shader_named(h.world(), "shd_flat"), 0);
}

// The first screen's picture, decoded while the window opens, is the picture shown; its
// pixels can be let go once the screen is left, and a later use reads the file again.
TEST(AssetRegistry, PictureDecodedAheadIsTheOneShownAndAReleasedOneIsReadAgain) {
  TempDir data;
  std::filesystem::create_directories(data.path() / "sprites");
  Image splash(30, 10);  // three frames of 10 x 10
  splash.at(12, 4)[3] = 255;
  const auto file = data.path() / "sprites" / "splash.png";
  ASSERT_TRUE(save_png(file, splash));
  ASSERT_TRUE(write_text_file(data.path() / "assets.json", R"({
    "sprites": [{"name": "spr_splash", "number": 20, "file": "sprites/splash.png", "frames": 3}]
  })"));
  HarnessOptions o;
  o.graphics = true;
  o.data_root = data.path();
  Harness h(o);
  decode_ahead(h.world(), {"spr_splash", "spr_not_listed"});
  load_asset_registry(h.world());
  Renderer& r = renderer(h.world());
  const Sprite* shown = r.sprite(20);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->width, 10);
  EXPECT_EQ(shown->bbox.left, 2);
  EXPECT_TRUE(shown->opaque_at(1, 2, 4));

  r.release_sprite(20);
  std::filesystem::remove(file);
  const Sprite* again = r.sprite(20);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->texture, r.sprite(kPlaceholderSprite)->texture);
  EXPECT_EQ(h.world().log().lines_starting_with("sprite: cannot read").size(), 1u);
  EXPECT_EQ(sprite_named(h.world(), "spr_splash"), 20);
}

// The first screen's strip, too wide for the atlas, gets its frames' textures as they are
// drawn: on whole pixels each frame shows exactly as from the whole strip, and scaled, turned
// and cut draws (which filter across the frame borders and the strip's wrap-around) all but.
TEST(AssetRegistry, WideStripDecodedAheadDrawsLikeTheWholeStrip) {
  constexpr int kFrames = 3, kW = 900, kH = 40;
  Image strip(kFrames * kW, kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < strip.width; ++x) {
      std::uint8_t* p = strip.at(x, y);
      p[0] = static_cast<std::uint8_t>(x * 7), p[1] = static_cast<std::uint8_t>(x / kW * 90 + y * 3);
      p[2] = static_cast<std::uint8_t>(255 - x % 256), p[3] = static_cast<std::uint8_t>(128 + (x + y) % 128);
    }
  TempDir data;
  std::filesystem::create_directories(data.path() / "sprites");
  ASSERT_TRUE(save_png(data.path() / "sprites" / "splash.png", strip));
  ASSERT_TRUE(write_text_file(data.path() / "assets.json", R"({
    "sprites": [{"name": "spr_splash", "number": 20, "file": "sprites/splash.png", "frames": 3}]
  })"));
  // Drawn on this thread: after this many scaled draws the leak check at exit sometimes
  // crashed while stopping the software renderer's drawing threads. The pixels do not depend
  // on those threads.
  setenv("LP_NUM_THREADS", "0", 0);
  HarnessOptions o;
  o.graphics = true;
  o.data_root = data.path();
  Harness h(o);
  decode_ahead(h.world(), {"spr_splash"});
  load_asset_registry(h.world());
  Renderer& r = renderer(h.world());
  const int whole = r.add_sprite(strip, kFrames, false);

  auto draw = [&](int spr, bool whole_pixels) {
    r.clear(0, 1);
    for (int f : {2, 0, 1}) {
      const double y = 10 + f * 150;
      if (whole_pixels) {
        r.draw_sprite(spr, f, 512, y + 30);
        r.draw_sprite_part(spr, f, kW - 30, 5, 30, 20, 900, y + 60, 1, 1, 0xFFFFFF, 1);
        continue;
      }
      r.draw_sprite_ext(spr, f, 470.3, y + 30, 1.013, 2.7, 0, 0xFFFFFF, 1);
      r.draw_sprite_ext(spr, f, 480.6, y + 100, 0.57, 1.3, 7.5, 0xFFFFFF, 0.8);
      r.draw_sprite_part(spr, f, 0, 5, 30, 20, 0.4, y + 120, 2.25, 1.5, 0xFFFFFF, 1);
      r.draw_sprite_part(spr, f, kW - 30, 5, 30, 20, 950.7, y + 120, 2.25, 1.5, 0xFFFFFF, 1);
    }
    r.flush();
    return r.read_surface(r.frame_surface());
  };
  EXPECT_TRUE(draw(whole, true).rgba == draw(20, true).rgba);
  const Image from_whole = draw(whole, false), from_frames = draw(20, false);
  int most = 0;
  for (std::size_t i = 0; i < from_whole.rgba.size(); ++i)
    most = std::max(most, std::abs(int(from_whole.rgba[i]) - int(from_frames.rgba[i])));
  EXPECT_LE(most, 2);
  EXPECT_EQ(r.sprite(20)->frames, kFrames);
  EXPECT_EQ(r.sprite(20)->width, kW);
}

// A screen change lets go of the large pictures of the screen left; small ones share atlas
// pages and stay.
TEST(AssetRegistry, ReleasingAllLetsGoOfPicturesWithTexturesOfTheirOwn) {
  TempDir data;
  std::filesystem::create_directories(data.path() / "sprites");
  ASSERT_TRUE(save_png(data.path() / "sprites" / "wide.png", Image(600, 4, 0xFF0000FF)));
  ASSERT_TRUE(save_png(data.path() / "sprites" / "small.png", Image(8, 8, 0x00FF00FF)));
  ASSERT_TRUE(write_text_file(data.path() / "assets.json", R"({
    "sprites": [{"name": "spr_wide", "number": 20, "file": "sprites/wide.png"},
                {"name": "spr_small", "number": 21, "file": "sprites/small.png"}]
  })"));
  HarnessOptions o;
  o.graphics = true;
  o.data_root = data.path();
  Harness h(o);
  load_asset_registry(h.world());
  Renderer& r = renderer(h.world());
  ASSERT_NE(r.sprite(20), nullptr);
  ASSERT_NE(r.sprite(21), nullptr);
  r.release_asset_sprites();
  std::filesystem::remove(data.path() / "sprites" / "wide.png");
  std::filesystem::remove(data.path() / "sprites" / "small.png");
  EXPECT_EQ(r.sprite(20)->texture, r.sprite(kPlaceholderSprite)->texture);  // read again: gone
  EXPECT_EQ(r.sprite(21)->width, 8);                                         // kept
  EXPECT_EQ(h.world().log().lines_starting_with("sprite: cannot read").size(), 1u);
}

TEST(AssetRegistry, MissingOrBrokenListLeavesOnlyThePlaceholder) {
  for (const char* content : {"", "{ not json"}) {
    TempDir data;
    if (*content) {
      ASSERT_TRUE(write_text_file(data.path() / "assets.json", content));
    }
    HarnessOptions o;
    o.graphics = true;
    o.data_root = data.path();
    Harness h(o);
    load_asset_registry(h.world());
    EXPECT_NE(renderer(h.world()).sprite(kPlaceholderSprite), nullptr);
    EXPECT_EQ(h.world().log().lines_starting_with("assets:").size(), 1u);
  }
}

}  // namespace
}  // namespace rt
