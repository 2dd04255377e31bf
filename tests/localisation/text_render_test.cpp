#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "frame/FrameState.h"
#include "frame/text/text_images.h"
#include "localisation/language/languages.h"
#include "localisation/text/dialog_texts.h"
#include "localisation/text/ui_texts.h"
#include "runtime/gfx/Renderer.h"
#include "runtime/harness/Harness.h"
#include "runtime/text/TextRenderer.h"

namespace localisation {
namespace {

// Rows of ink (alpha over half) in the columns [x0, x1) of a text picture.
struct InkRows {
  int top = -1, bottom = -1;
};
InkRows ink_rows(const rt::Image& img, int x0, int x1) {
  InkRows r;
  for (int y = 0; y < img.height; ++y)
    for (int x = std::max(0, x0); x < std::min(img.width, x1); ++x)
      if (img.at(x, y)[3] > 128) {
        if (r.top < 0) r.top = y;
        r.bottom = y;
        break;
      }
  return r;
}

// Ink rows of a whole picture, measured from its centre (where a dialog places it).
InkRows ink_from_centre(const rt::Image& img) {
  InkRows r = ink_rows(img, 0, img.width);
  return {r.top - img.height / 2, r.bottom - img.height / 2};
}

// A sheet of dialog and interface texts in several scripts for a person to compare faces, sizes
// and baselines: each row first sets Latin letters and the script in one line, then a Latin
// picture and the script's own picture centred on one line, as dialogs place them. The guides
// are the Latin cap line and baseline of the centred pictures.
TEST(TextRender, DialogTextsInTheirScriptsBesideLatin) {
  rt::HarnessOptions options;
  options.graphics = true;
  rt::Harness harness(options);
  rt::World& world = harness.world();
  rt::RoomDef room;
  room.id = 1;
  world.add_room(room);
  world.start_in(1);
  rt::TextRenderer* text = rt::TextRenderer::of(world);
  ASSERT_TRUE(text && text->engine().ok());
  ASSERT_GE(text->find_font("fnt_default"), 0);
  rt::Renderer& gfx = rt::renderer(world);

  constexpr int kSize = 32, kRow = 72, kWidth = 1500, kSplit = 760;
  const char* langs[] = {"en", "ar", "fa", "hi", "th", "ja", "ru", "he"};
  rt::Surface sheet = gfx.create_surface(kWidth, kRow * static_cast<int>(std::size(langs)));
  gfx.set_target(sheet);
  gfx.clear(rt::rgb(255, 255, 255), 1);
  rt::FontSpec face = text->font_spec(text->find_font("fnt_default"));
  face.size = kSize;
  face.bold = true;
  const std::string latin = "Hx";
  for (std::size_t i = 0; i < std::size(langs); ++i) {
    auto& mod = world.state<frame::FrameState>().current_mod;
    mod = langs[i];
    face.lang = langs[i];
    // Japanese and Hebrew dialogs read English; their own script shows in the interface text.
    const bool own_dialogs = has_dialog_column(langs[i]);
    const std::string script =
        own_dialogs ? std::string(*dialog_text("exit", langs[i])) : get_text(world, "car_menu_no_coins");
    const std::string mixed = latin + " " + script;
    rt::OwnedSprite line = frame::_text_to_sprite(world, mixed, kSize, frame::kCaptionStyle, 0);
    rt::OwnedSprite alone = frame::_text_to_sprite(world, script, kSize, frame::kCaptionStyle, 0);
    mod = "en";
    rt::OwnedSprite reference = frame::_text_to_sprite(world, latin, kSize, frame::kCaptionStyle, 0);
    const rt::Sprite* l = gfx.sprite(line.id());
    const rt::Sprite* a = gfx.sprite(alone.id());
    const rt::Sprite* r = gfx.sprite(reference.id());
    ASSERT_TRUE(l && a && r) << langs[i];
    const double mid = kRow * (i + 0.5);
    rt::FontSpec latin_face = face;
    latin_face.lang = "en";
    InkRows ref = ink_from_centre(text->engine().render(latin, latin_face));
    InkRows own = ink_from_centre(text->engine().render(script, face));
    gfx.set_colour(rt::rgb(255, 160, 160));
    gfx.draw_line(kSplit, mid + ref.top, kWidth, mid + ref.top);
    gfx.draw_line(kSplit, mid + ref.bottom + 1, kWidth, mid + ref.bottom + 1);
    gfx.draw_line(kSplit - 10, 0, kSplit - 10, kRow * static_cast<double>(std::size(langs)));
    const std::uint32_t ink = rt::rgb(20, 20, 20);
    gfx.draw_sprite_ext(line.id(), 0, 8 + l->xorig, mid, 1, 1, 0, ink, 1);
    gfx.draw_sprite_ext(reference.id(), 0, kSplit + r->xorig, mid, 1, 1, 0, ink, 1);
    gfx.draw_sprite_ext(alone.id(), 0, kSplit + r->width + 16 + a->xorig, mid, 1, 1, 0, rt::rgb(9, 107, 255), 1);
    // The size a caption box one Latin line high lets the script have.
    text->set_font(text->find_font("fnt_default"));
    text->set_language(langs[i]);
    const int fitted = text->fit_size(script, kSize, true, kWidth, r->height);
    std::printf("  %s: picture height %d (Latin %d); ink from the centre %+d..%+d (Latin %+d..%+d); "
                "size %d fits a box %d px high\n",
                langs[i], a->height, r->height, own.top, own.bottom, ref.top, ref.bottom, fitted, r->height);
    EXPECT_GT(own.bottom, own.top) << langs[i];
  }
  gfx.reset_target();
  const char* dir = std::getenv("HILLHOP_SCREENSHOT_DIR");
  std::filesystem::path out = dir ? dir : HILLHOP_SCREENSHOT_DIR;
  std::filesystem::create_directories(out);
  ASSERT_TRUE(rt::save_png(out / "dialog_texts_by_script.png", gfx.read_surface(sheet)));
}

}  // namespace
}  // namespace localisation
