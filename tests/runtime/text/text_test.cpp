/*
 * Renders text in a harness world with graphics switched on and judges it by what comes out: alpha
 * in pictures, measured sizes, line heights and the number of cached texts. The fixture gives a
 * test its own world with one bare room and borrows that world's TextRenderer. Some tests ask the
 * engine directly for a picture of a text, while others draw to a surface or the window and read
 * the pixels back. Where a surface is used, it is set as target, cleared and drawn on, and the
 * target is reset before the surface is read.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/World.h"
#include "runtime/gfx/Renderer.h"
#include "runtime/harness/Harness.h"
#include "runtime/text/TextRenderer.h"

namespace rt {
namespace {

class TextTest : public ::testing::Test {
 protected:
  // The harness is built from options() first, then the room is added before the world starts in
  // it, and the renderer is looked up last. options() is static because it runs while the members
  // are still being built.
  TextTest() : harness(options()) {
    RoomDef room;
    room.id = 1;
    harness.world().add_room(room);
    harness.world().start_in(1);
    text = TextRenderer::of(harness.world());
  }
  static HarnessOptions options() {
    HarnessOptions o;
    o.graphics = true;
    return o;
  }
  Renderer& gfx() { return renderer(harness.world()); }

  Harness harness;
  // Borrowed from the harness's world and not deleted here.
  TextRenderer* text = nullptr;
};

// Columns of ink (alpha) of a text picture.
int ink(const Image& img) {
  int n = 0;
  // Byte 3 is the first pixel's alpha and a step of 4 stays on alpha, so each pixel adds at most
  // one. Alphas of 0, 128, 129 and 255 count as 2, which leaves faint glyph edges out.
  for (std::size_t i = 3; i < img.rgba.size(); i += 4) n += img.rgba[i] > 128;
  return n;
}

struct Language {
  const char* code;
  const char* name;
};
// Each language's own name, as the language screen shows it.
const Language kLanguages[] = {
    {"ru", "Русский"},    {"en", "English"},  {"ar", "العربية"}, {"de", "Deutsch"},    {"es", "Español"},
    {"fa", "فارْسِى"},      {"fr", "Français"}, {"he", "עִבְרִית"},   {"hi", "हिन्दी"},      {"id", "Indonesia"},
    {"it", "Italiano"},   {"ja", "日本語"},   {"ko", "한국어"},  {"nl", "Nederlands"}, {"pl", "Polski"},
    {"pt", "Português"},  {"ro", "Română"},   {"th", "ภาษาไทย"}, {"tr", "Türkçe"},     {"uk", "Українська"},
    {"vi", "Tiếng Việt"}, {"zh", "汉语"},
};

TEST_F(TextTest, TheOwnNamesOfAllLanguagesRenderInTheirScripts) {
  ASSERT_TRUE(text->engine().ok());
  constexpr int kLine = 44;
  const int n = static_cast<int>(std::size(kLanguages));
  // With 22 languages the sheet is 22 * 44 + 12 = 980 high. The last row starts at 6 + 21 * 44 =
  // 930 and ends at 974, leaving the same margin of 6 as at the top.
  Surface sheet = gfx().create_surface(420, n * kLine + 12);
  gfx().set_target(sheet);
  gfx().clear(kWhite, 1);
  gfx().set_colour(kBlack);
  text->set_font(text->add_font("names", FontSpec{{"Noto Sans"}, 30, false, ""}));
  for (int i = 0; i < n; ++i) {
    text->set_language(kLanguages[i].code);
    text->set_halign(HAlign::left);
    text->draw(12, 6 + i * kLine, kLanguages[i].code);
    text->draw(80, 6 + i * kLine, kLanguages[i].name);
    // The name is rendered a second time, apart from the sheet, so its ink is counted without the
    // language code drawn beside it.
    EXPECT_GT(ink(text->engine().render(kLanguages[i].name, text->font_spec(text->font()))), 40)
        << kLanguages[i].code;
  }
  gfx().reset_target();
  // The environment variable wins over the directory compiled in as a macro of the same name.
  const char* dir = std::getenv("HILLHOP_SCREENSHOT_DIR");
  std::filesystem::path out = dir ? dir : HILLHOP_SCREENSHOT_DIR;
  std::filesystem::create_directories(out);
  ASSERT_TRUE(save_png(out / "language_names.png", gfx().read_surface(sheet)));

  // Each script came from a face made for it.
  const auto& used = text->engine().fonts_used();
  // Pairs a script with a part of the face name expected for it. Han and Hangul share the CJK
  // faces, and Latin and Cyrillic share the Sans ones. The record is read after the loop above
  // because rendering the names is what brings these scripts into use.
  const std::pair<const char*, const char*> expected[] = {
      {"Arab", "Arabic"}, {"Hebr", "Hebrew"}, {"Deva", "Devanagari"}, {"Thai", "Thai"},
      {"Hani", "CJK"},    {"Hang", "CJK"},    {"Latn", "Sans"},       {"Cyrl", "Sans"}};
  for (const auto& [script, face] : expected) {
    // Stops the test before at(), which throws for a script that has no entry.
    ASSERT_TRUE(used.count(script)) << script;
    EXPECT_NE(used.at(script).find(face), std::string::npos) << script << " from " << used.at(script);
  }
  for (const auto& [script, file] : used) std::printf("  %s: %s\n", script.c_str(), file.c_str());
}

TEST_F(TextTest, ArabicJoinsAndHebrewRunsRightToLeft) {
  FontSpec face{{"Noto Sans"}, 40, false, ""};
  TextEngine& e = text->engine();
  // Joined letters take their narrow connected forms.
  EXPECT_LT(e.measure("ببب", face).w, 3 * e.measure("ب", face).w * 0.8);
  // The first letter of a Hebrew word stands at its right end.
  Image pair = e.render("אב", face), alef = e.render("א", face);
  // Finds the letter inside the pair by sliding its picture across and adding up the alpha
  // differences at each offset; the smallest sum marks the best match. The loop bound keeps the
  // letter's columns within the pair.
  int best = 0;
  long best_diff = std::numeric_limits<long>::max();
  for (int off = 0; off + alef.width <= pair.width; ++off) {
    long diff = 0;
    for (int y = 0; y < std::min(alef.height, pair.height); ++y)
      for (int x = 0; x < alef.width; ++x)
        diff += std::abs(int(pair.at(off + x, y)[3]) - int(alef.at(x, y)[3]));
    if (diff < best_diff) best_diff = diff, best = off;
  }
  // Compares centres: in a pair 50 wide, a letter 26 wide found at offset 24 has its centre at 37,
  // right of the middle at 25.
  EXPECT_GT(best + alef.width / 2, pair.width / 2);
}

// Rows of a text picture that hold ink: the first and the last.
std::pair<int, int> ink_rows(const Image& img) {
  // Both stay -1 for a picture without ink.
  int first = -1, last = -1;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x)
      if (img.at(x, y)[3] > 100) {
        // The first inked row is kept, while the last is overwritten by each later one. One inked
        // pixel settles a row, hence the break.
        if (first < 0) first = y;
        last = y;
        break;
      }
  return {first, last};
}

TEST_F(TextTest, OtherScriptsKeepTheLatinLineHeightAndBaseline) {
  TextEngine& e = text->engine();
  const FontSpec latin{{"Noto Sans"}, 32, false, "en"};
  const Image h = e.render("H", latin);
  // H stands flat on the baseline, so its lowest inked row gives the baseline's depth from the top
  // of the picture. The other scripts' rows are counted the same way and may differ by one.
  const int baseline = ink_rows(h).second;
  struct Case {
    const char* lang;
    const char* sentence;
    const char* sits_on_baseline;  // a letter whose foot stands on the baseline (ideographs dip below it)
  };
  const Case cases[] = {
      {"ar", "هل تريد الخروج؟", "ا"},        {"fa", "آیا می‌خواهید خارج شوید؟", "ا"},
      {"hi", "क्या आप बाहर निकलना चाहते हैं?", "क"}, {"th", "คุณต้องการออกหรือไม่", "ก"},
      {"ja", "終了しますか？", nullptr},           {"he", "האם ברצונך לצאת?", "ם"},
  };
  for (const Case& c : cases) {
    const FontSpec face{{"Noto Sans"}, 32, false, c.lang};
    // A line only grows by ink that truly reaches past the Latin line, so a fitted box does
    // not shrink these texts below their Latin neighbours.
    EXPECT_LE(e.render(c.sentence, face).height, h.height + h.height / 8) << c.lang;
    // The Japanese case has no such letter and is checked for height alone.
    if (c.sits_on_baseline) {
      EXPECT_NEAR(ink_rows(e.render(c.sits_on_baseline, face)).second, baseline, 1) << c.lang;
    }
  }
}

TEST_F(TextTest, TextImagesAreWhiteCentredWrappedAndOwned) {
  const std::string caption = "Select another language please";
  OwnedSprite one_line = text->make_image(caption, 24);
  // The last argument is the wrapping width, which must break the caption into at least two lines
  // for the height check below.
  OwnedSprite wrapped = text->make_image(caption, 24, false, 150);
  const Sprite* a = gfx().sprite(one_line.id());
  const Sprite* b = gfx().sprite(wrapped.id());
  ASSERT_TRUE(a && b);
  EXPECT_DOUBLE_EQ(a->xorig, a->width / 2.0);
  EXPECT_DOUBLE_EQ(a->yorig, a->height / 2.0);
  EXPECT_LE(b->width, 150);
  EXPECT_GE(b->height, 2 * a->height);
  // White: a red drawing colour gives red glyphs.
  Surface s = gfx().create_surface(a->width, a->height);
  gfx().set_target(s);
  gfx().clear(kBlack, 1);
  // The origin is the picture's centre, so drawing at (xorig, yorig) fills the surface, which has
  // the picture's own size.
  gfx().draw_sprite_ext(one_line.id(), 0, a->xorig, a->yorig, 1, 1, 0, rgb(255, 0, 0), 1);
  gfx().reset_target();
  Image img = gfx().read_surface(s);
  std::uint32_t brightest = 0;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) brightest = std::max(brightest, img.pixel(x, y));
  // Alpha is the top byte and red the lowest. A trace of green or blue on an opaque pixel, such as
  // 0xFF000100, would be a larger number than pure red and fail here.
  EXPECT_EQ(brightest, 0xFF0000FFu);

  // The number is copied first, since it is needed for the lookup after the owner has let go of
  // the sprite.
  const int id = wrapped.id();
  wrapped.reset();
  EXPECT_EQ(gfx().sprite(id), nullptr);
  // It goes with its owner, and so do its pixels: every screen makes and drops text pictures,
  // and pixels kept after them would pile up screen after screen.
  std::weak_ptr<Texture> pixels;
  {
    OwnedSprite scoped = text->make_image("x", 20);
    // A weak pointer watches the texture without keeping it alive; a shared one would itself hold
    // the pixels.
    pixels = gfx().sprite(scoped.id())->texture;
  }
  EXPECT_TRUE(pixels.expired());
}

TEST_F(TextTest, DrawnTextIsSetOnceWhileInUseAndReleasedWhenNot) {
  // Draws its caption anew at each GUI draw, which keeps that text in use.
  struct Label : Instance {
    std::string caption = "Score: 10";
    void on_gui_draw() override { TextRenderer::of(world())->draw(10, 10, caption); }
  };
  auto& label = harness.world().create<Label>(0, 0);
  // Five frames with an unchanged caption must share one cached text.
  harness.step(5);
  EXPECT_EQ(text->cached_texts(), 1u);
  label.caption = "Score: 11";
  harness.step();
  EXPECT_EQ(text->cached_texts(), 2u);
  harness.step(200);  // the old caption has not been drawn for long
  EXPECT_EQ(text->cached_texts(), 1u);
  Image win = gfx().read_window();
  int lit = 0;
  for (int y = 10; y < 50; ++y)
    for (int x = 10; x < 150; ++x) lit += (win.pixel(x, y) >> 24) > 200;
  EXPECT_GT(lit, 50);
}

TEST_F(TextTest, SizesThatFitABox) {
  text->set_font(text->add_font("fit", FontSpec{{"Noto Sans"}, 40, false, ""}));
  TextSize s = text->measure("Rate us");
  ASSERT_GT(s.w, 0);
  // The height limit of 1000 is far too large to matter, so half the width alone must give a scale
  // of one half.
  const double k = text->scale_to_fit(s.w / 2.0, 1000, "Rate us");
  EXPECT_NEAR(k, 0.5, 1e-9);
  const int size = text->fit_size("Do you like the game?\nRate it!", 32, false, 200, 100);
  EXPECT_LE(size, 32);
  // Lays the text out again at the size found, with the same wrapping width, to prove that it
  // really fits the box.
  FontSpec at = text->font_spec(text->font());
  at.size = size;
  TextSize m = text->engine().measure("Do you like the game?\nRate it!", at, 200);
  EXPECT_LE(m.w, 200);
  EXPECT_LE(m.h, 100);
}

}  // namespace
}  // namespace rt
