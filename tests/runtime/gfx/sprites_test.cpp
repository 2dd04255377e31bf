#include <gtest/gtest.h>

#include <set>

#include "GfxFixture.h"
#include "runtime/gfx/Collision.h"
#include "runtime/storage/Files.h"

namespace rt::test {
namespace {

using SpriteTest = GfxTest;

struct Animated : Instance {
  int ends = 0;
  void on_animation_end() override { ++ends; }
};

TEST_F(SpriteTest, PicturesLoadedByPathAreCutIntoFramesWithCentreOriginAndOpaqueBox) {
  // A strip of three 10 x 8 frames; only frame 1 has an opaque block, at x 2..5, y 1..3.
  Image strip(30, 8);
  for (int y = 1; y <= 3; ++y)
    for (int x = 12; x <= 15; ++x) strip.at(x, y)[3] = 255;
  auto root = harness->paths().data_root();
  std::filesystem::create_directories(root / "UI");
  ASSERT_TRUE(save_png(root / "UI" / "strip.png", strip));

  int id = gfx().load_sprite("UI/strip.png", 3);
  const Sprite* s = gfx().sprite(id);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->width, 10);
  EXPECT_EQ(s->height, 8);
  EXPECT_EQ(s->frames, 3);
  EXPECT_DOUBLE_EQ(s->xorig, 5);
  EXPECT_DOUBLE_EQ(s->yorig, 4);
  EXPECT_EQ(s->bbox.left, 2);
  EXPECT_EQ(s->bbox.right, 5);
  EXPECT_EQ(s->bbox.top, 1);
  EXPECT_EQ(s->bbox.bottom, 3);
  EXPECT_TRUE(s->opaque_at(1, 3, 2));
  EXPECT_FALSE(s->opaque_at(0, 3, 2));

  // Missing, broken and escaping paths give -1 with a log line each, never a crash.
  std::filesystem::path broken = root / "UI" / "broken.png";
  ASSERT_TRUE(write_text_file(broken, "not a png"));
  for (const char* bad : {"UI/missing.png", "UI/broken.png", "../outside.png", "/etc/passwd"})
    EXPECT_EQ(gfx().load_sprite(bad), -1) << bad;
  EXPECT_EQ(world().log().lines_starting_with("sprite_add:").size(), 4u);

  // A deleted id finds nothing, and is never handed out again.
  gfx().delete_sprite(id);
  EXPECT_EQ(gfx().sprite(id), nullptr);
  int next = gfx().load_sprite("UI/strip.png", 3);
  EXPECT_NE(next, id);
}

TEST_F(SpriteTest, SmallPicturesShareATextureSoAlternatingThemStaysOneDrawCall) {
  int a = make_sprite(16, 16, [](int, int) { return kRed; });
  int b = make_sprite(16, 16, [](int, int) { return kGreen; });
  int big = make_sprite(600, 8, [](int, int) { return kBlue; });
  EXPECT_EQ(gfx().sprite(a)->texture, gfx().sprite(b)->texture);
  EXPECT_NE(gfx().sprite(big)->texture, gfx().sprite(a)->texture);
  gfx().flush();
  const auto before = gfx().draw_calls();
  for (int i = 0; i < 10; ++i) gfx().draw_sprite(i % 2 ? a : b, 0, 20 + i * 20, 20);
  gfx().flush();
  EXPECT_EQ(gfx().draw_calls() - before, 1u);
  Image frame = gfx().read_surface(gfx().frame_surface());
  EXPECT_EQ(frame.pixel(40, 20), kRed);  // i = 1
  EXPECT_EQ(frame.pixel(60, 20), kGreen);
}

TEST_F(SpriteTest, AtlasPagesNeverGrowAPictureThatDoesNotFitGoesToANewPageOrItsOwnTexture) {
  constexpr int kW = TextureAtlas::kPageWidth, kH = TextureAtlas::kPageHeight;
  int red = make_sprite(16, 16, [](int, int) { return kRed; });
  const std::shared_ptr<Texture> page = gfx().sprite(red)->texture;
  ASSERT_EQ(page->width(), kW);
  ASSERT_EQ(page->height(), kH);
  for (int i = 0; i < 2; ++i) make_sprite(TextureAtlas::kLargest - 12, kH - 2, [](int, int) { return kRed; });
  ASSERT_EQ(gfx().sprite(red + 2)->texture, page);

  // Decoded while the frame is being drawn, between two draws of the red one: a picture too
  // tall for any page and one that fits a page but not what is left of the full first one.
  auto root = harness->paths().data_root();
  std::filesystem::create_directories(root / "UI");
  ASSERT_TRUE(save_png(root / "UI" / "tall.png", Image(40, kH + 10, kGreen)));
  ASSERT_TRUE(save_png(root / "UI" / "wide.png", Image(300, kH - 20, kBlue)));
  int tall = gfx().load_sprite_later("UI/tall.png");
  int wide = gfx().load_sprite_later("UI/wide.png");
  gfx().draw_sprite(red, 0, 20, 20);
  gfx().draw_sprite(tall, 0, 300, 200);
  gfx().draw_sprite(wide, 0, 512, 400);
  gfx().draw_sprite(red, 0, 60, 20);
  gfx().flush();
  EXPECT_FALSE(gfx().sprite(tall)->shares_texture);
  ASSERT_TRUE(gfx().sprite(wide)->shares_texture);
  EXPECT_NE(gfx().sprite(wide)->texture, page);
  EXPECT_EQ(page->height(), kH);
  Image frame = gfx().read_surface(gfx().frame_surface());
  EXPECT_EQ(frame.pixel(20, 20), kRed);
  EXPECT_EQ(frame.pixel(60, 20), kRed);
  EXPECT_EQ(frame.pixel(300, 200), kGreen);
  EXPECT_EQ(frame.pixel(512, 400), kBlue);

  // A page goes with its last picture and is never handed out again.
  const std::weak_ptr<Texture> second = gfx().sprite(wide)->texture;
  gfx().delete_sprite(wide);
  EXPECT_TRUE(second.expired());
  int again = make_sprite(300, kH - 20, [](int, int) { return kBlue; });
  EXPECT_NE(gfx().sprite(again)->texture, page);
}

TEST_F(SpriteTest, AtlasPacksPicturesOfMixedSizesWithoutOverlap) {
  // Sizes mixed the way text images and icons are, over many pages.
  constexpr int kW = TextureAtlas::kPageWidth, kH = TextureAtlas::kPageHeight;
  struct Cell {
    int id, w, h;
  };
  std::vector<Cell> cells;
  for (int i = 0; cells.size() < 400; ++i) {
    const int w = 8 + (i * 37) % 300, h = 6 + (i * 53) % (kH - 8);
    cells.push_back({make_sprite(w, h, [](int, int) { return kBlue; }), w, h});
  }
  for (std::size_t a = 0; a < cells.size(); ++a) {
    const Sprite* sa = gfx().sprite(cells[a].id);
    ASSERT_TRUE(sa->shares_texture);
    EXPECT_EQ(sa->texture->width(), kW);
    EXPECT_EQ(sa->texture->height(), kH);
    EXPECT_LE(sa->atlas_x + cells[a].w, kW);
    EXPECT_LE(sa->atlas_y + cells[a].h, kH);
    for (std::size_t b = a + 1; b < cells.size(); ++b) {
      const Sprite* sb = gfx().sprite(cells[b].id);
      if (sb->texture != sa->texture) continue;
      const bool apart = sa->atlas_x + cells[a].w <= sb->atlas_x || sb->atlas_x + cells[b].w <= sa->atlas_x ||
                         sa->atlas_y + cells[a].h <= sb->atlas_y || sb->atlas_y + cells[b].h <= sa->atlas_y;
      ASSERT_TRUE(apart) << "pictures " << a << " and " << b << " overlap";
    }
  }
  // The pages hold over half their area in pictures.
  double area = 0;
  std::set<const Texture*> pages;
  for (const Cell& c : cells) {
    area += double(c.w) * c.h;
    pages.insert(gfx().sprite(c.id)->texture.get());
  }
  EXPECT_LT(double(pages.size()), area / (0.55 * kW * kH));
}

TEST_F(SpriteTest, AnimationAdvancesByImageSpeedWrapsAndReportsTheEnd) {
  int spr = make_sprite(
      30, 4, [](int, int) { return kRed; }, 3);
  auto& a = world().create<Animated>(0, 0);
  a.sprite_index = spr;
  a.image_speed = 0.5;
  harness->step(5);
  EXPECT_DOUBLE_EQ(a.image_index, 2.5);
  EXPECT_EQ(a.ends, 0);
  harness->step();
  EXPECT_DOUBLE_EQ(a.image_index, 0);
  EXPECT_EQ(a.ends, 1);
  a.image_speed = -1;  // backwards wraps the other way
  harness->step();
  EXPECT_DOUBLE_EQ(a.image_index, 2);
  EXPECT_EQ(a.ends, 2);
  a.image_speed = 0;
  harness->step(10);
  EXPECT_EQ(a.ends, 2);
  a.image_speed = 7;  // more than the three frames in one step: still one of the frames
  harness->step(2);  // 2 + 7 is frame 0 of the strip, then 0 + 7 is frame 1
  EXPECT_DOUBLE_EQ(a.image_index, 1);
  EXPECT_EQ(a.ends, 4);
}

TEST_F(SpriteTest, HitTestsFollowScaleAngleAndTheMask) {
  // A 20 x 20 ring: opaque except a hole of 10 x 10 in the middle; origin at the centre.
  int spr =
      make_sprite(20, 20, [](int x, int y) { return (x >= 5 && x < 15 && y >= 5 && y < 15) ? 0u : kRed; });
  auto& inst = world().create<Animated>(100, 100);
  inst.sprite_index = spr;
  inst.image_speed = 0;
  auto box = instance_bbox(gfx(), inst);
  ASSERT_TRUE(box);
  EXPECT_DOUBLE_EQ(box->left, 90);
  EXPECT_DOUBLE_EQ(box->right, 110);

  struct Case {
    double xscale, angle, px, py;
    bool precise, hit;
  };
  const Case cases[] = {
      {1, 0, 101, 101, false, true},  // the box has no hole
      {1, 0, 101, 101, true, false},  // the mask has
      {1, 0, 92, 100, true, true},    // on the ring
      {2, 0, 85, 100, true, true},    // twice as wide
      {2, 0, 85, 100, false, true},  {1, 0, 85, 100, false, false},
      {2, 90, 100, 85, true, true},  // turned: the width now runs up and down
      {2, 90, 85, 100, true, false},
  };
  for (const Case& c : cases) {
    inst.image_xscale = c.xscale;
    inst.image_angle = c.angle;
    EXPECT_EQ(instance_hit(gfx(), inst, c.px, c.py, c.precise), c.hit)
        << "scale " << c.xscale << " angle " << c.angle << " at " << c.px << "," << c.py;
  }
}

}  // namespace
}  // namespace rt::test
