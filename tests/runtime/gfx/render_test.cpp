#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "GfxFixture.h"
#include "runtime/storage/Files.h"

namespace rt::test {
namespace {

using RenderTest = GfxTest;

struct Shown : Instance {};

TEST_F(RenderTest, SpriteLandsWhereItsOriginScaleAndAngleSay) {
  // 20 x 10: left half red, right half green; origin at the middle of the left edge.
  int spr = make_sprite(20, 10, [](int x, int) { return x < 10 ? kRed : kGreen; });
  gfx().sprites().get_mutable(spr)->xorig = 0;
  gfx().sprites().get_mutable(spr)->yorig = 5;
  auto& inst = world().create<Shown>(300, 200);
  inst.sprite_index = spr;
  inst.image_xscale = 2;
  inst.image_angle = 90;  // counter-clockwise: the picture now points up from its origin
  harness->step();
  Image frame = gfx().read_surface(gfx().frame_surface());
  EXPECT_EQ(frame.pixel(300, 190), kRed);          // first 20 px above the origin: the left half
  EXPECT_EQ(frame.pixel(300, 170), kGreen);        // the next 20 px: the right half
  EXPECT_EQ(frame.pixel(300, 150), kOpaqueBlack);  // 40 px long, no further
  EXPECT_EQ(frame.pixel(303, 190), kRed);          // 10 px wide across, centred on x
  EXPECT_EQ(frame.pixel(307, 190), kOpaqueBlack);
  EXPECT_EQ(frame.pixel(300, 205), kOpaqueBlack);  // nothing below the origin

  // The camera moves the room under the frame surface.
  world().view().camera_x = 100;
  harness->step();
  frame = gfx().read_surface(gfx().frame_surface());
  EXPECT_EQ(frame.pixel(200, 190), kRed);
  EXPECT_EQ(frame.pixel(300, 190), kOpaqueBlack);
}

TEST_F(RenderTest, TriangleStripWithUFromZeroToThreeRepeatsItsTextureThreeTimes) {
  int tex = make_sprite(8, 2, [](int x, int) { return x < 4 ? kRed : kBlue; });
  // A 240 x 20 band as a strip: u runs 0..3 along it.
  std::vector<Vertex> v = {{0, 0, 255, 255, 255, 255, 0, 0},
                           {0, 20, 255, 255, 255, 255, 0, 1},
                           {240, 0, 255, 255, 255, 255, 3, 0},
                           {240, 20, 255, 255, 255, 255, 3, 1}};
  std::vector<std::byte> bytes(v.size() * sizeof(Vertex));
  std::memcpy(bytes.data(), v.data(), bytes.size());
  VertexBuffer vb = gfx().make_vertex_buffer(bytes);
  ASSERT_EQ(vb.vertex_count(), 4);
  Surface target = gfx().create_surface(240, 20);
  gfx().set_target(target);
  gfx().clear(kBlack, 1);
  gfx().draw_vertex_buffer(vb, Primitive::triangle_strip, gfx().sprite_texture(tex));
  gfx().reset_target();
  Image img = gfx().read_surface(target);
  for (int rep = 0; rep < 3; ++rep) {
    EXPECT_EQ(img.pixel(rep * 80 + 20, 10), kRed) << "repeat " << rep;
    EXPECT_EQ(img.pixel(rep * 80 + 60, 10), kBlue) << "repeat " << rep;
  }
}

TEST_F(RenderTest, ShaderFromSourceTakesFloatUniformsAndABrokenOneIsRefused) {
  const std::string frag = R"(#version 330 core
in vec4 v_colour;
in vec2 v_texcoord;
uniform sampler2D u_texture;
uniform float u_gain;
out vec4 out_colour;
void main() { vec4 c = v_colour * texture(u_texture, v_texcoord); out_colour = vec4(c.rgb * u_gain, c.a); }
)";
  int shd = gfx().add_shader("shd_test_gain", "", frag);
  ASSERT_GE(shd, 0);
  EXPECT_EQ(gfx().find_shader("shd_test_gain"), shd);
  Uniform gain = gfx().uniform(shd, "u_gain");
  ASSERT_TRUE(gain.valid());
  EXPECT_FALSE(gfx().uniform(shd, "no_such").valid());

  auto& p = world().create<Painter>(0, 0);
  p.room = [&](Renderer& r) {
    r.set_shader(shd);
    r.set_uniform(gain, 0.5f);
    r.set_colour(kWhite);
    r.draw_rectangle(0, 0, 10, 10);
    r.reset_shader();
    r.draw_rectangle(20, 0, 30, 10);
  };
  harness->step();
  Image frame = gfx().read_surface(gfx().frame_surface());
  EXPECT_EQ(frame.pixel(5, 5), 0x808080FF);
  EXPECT_EQ(frame.pixel(25, 5), kOpaqueWhite);

  EXPECT_EQ(gfx().add_shader("shd_broken", "", "#version 330 core\nvoid main() { nonsense; }\n"), -1);
  EXPECT_FALSE(world().log().lines_starting_with("shader shd_broken: fragment:").empty());
}

TEST_F(RenderTest, ShaderFilesCompileAtTheirFirstLookUpAndAFailureIsToldOnce) {
  std::filesystem::create_directories(data.path() / "shaders");
  ASSERT_TRUE(write_text_file(data.path() / "shaders" / "flat.frag",
                              "#version 330 core\nout vec4 out_colour;\nvoid main() { out_colour = vec4(1); }\n"));
  ASSERT_TRUE(write_text_file(data.path() / "shaders" / "broken.frag", "#version 330 core\nvoid main() { nonsense; }\n"));
  gfx().add_shader_files("shd_flat", "", "shaders/flat.frag");
  gfx().add_shader_files("shd_broken", "", "shaders/broken.frag");
  gfx().add_shader_files("shd_lost", "", "shaders/lost.frag");
  EXPECT_TRUE(world().log().lines_starting_with("shader ").empty());  // nothing read yet

  const int flat = gfx().find_shader("shd_flat");
  EXPECT_GE(flat, 0);
  EXPECT_EQ(gfx().find_shader("shd_flat"), flat);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(gfx().find_shader("shd_broken"), -1);
    EXPECT_EQ(gfx().find_shader("shd_lost"), -1);
  }
  EXPECT_EQ(world().log().lines_starting_with("shader shd_broken: fragment:").size(), 1u);
  EXPECT_EQ(world().log().lines_starting_with("shader shd_lost: cannot read").size(), 1u);
}

class WideWindowTest : public GfxTest {
 protected:
  WideWindowTest() : GfxTest(1300, 575) {}
};

TEST_F(WideWindowTest, FrameSurfacePresentedToAWiderWindowKeepsTheDesignAreaCentred) {
  auto& p = world().create<Painter>(0, 0);
  p.room = [](Renderer& r) {
    r.set_colour(rgb(255, 0, 0));
    r.draw_rectangle(0, 0, 1024, 575);
  };
  p.gui = [](Renderer& r) {
    r.set_colour(rgb(0, 0, 255));
    r.draw_rectangle(0, 0, 10, 10);  // the GUI layer's corner is the design area's corner
  };
  harness->step();
  const int bar = (1300 - 1024) / 2;
  Rect lb = gfx().letterbox();
  EXPECT_DOUBLE_EQ(lb.x, bar);
  EXPECT_DOUBLE_EQ(lb.w, 1024);
  Image win = gfx().read_window();
  ASSERT_EQ(win.width, 1300);
  EXPECT_EQ(win.pixel(bar - 2, 300), kOpaqueBlack);
  EXPECT_EQ(win.pixel(bar + 2, 300), kRed);
  EXPECT_EQ(win.pixel(bar + 1022, 300), kRed);
  EXPECT_EQ(win.pixel(bar + 1026, 300), kOpaqueBlack);
  EXPECT_EQ(win.pixel(bar + 5, 5), kBlue);
  auto g = gfx().gui_of_window(bar + 512, 287.5);
  EXPECT_DOUBLE_EQ(g[0], 512);
  EXPECT_DOUBLE_EQ(g[1], 287.5);

  // Switched off, the frame surface no longer reaches the window; the GUI layer still does.
  gfx().set_auto_present(false);
  harness->step();
  win = gfx().read_window();
  EXPECT_EQ(win.pixel(bar + 500, 300), kOpaqueBlack);
  EXPECT_EQ(win.pixel(bar + 5, 5), kBlue);

  // A taller window puts the bars above and below.
  gfx().set_auto_present(true);
  gfx().window().set_size(1024, 800);
  harness->step();
  win = gfx().read_window();
  const int top = (800 - 575) / 2;
  EXPECT_EQ(win.pixel(512, top - 2), kOpaqueBlack);
  EXPECT_EQ(win.pixel(512, top + 2), kRed);
}

// A frame that is only a clear reaches the window without a draw call (on the software driver
// the first draw of a run builds its programs), pixel for pixel as the drawn copy puts it
// there, bars and alpha included; anything drawn into the frame after the clear, by the batch
// or from a vertex buffer, is copied as before.
TEST_F(WideWindowTest, AFrameOfOneColourReachesTheWindowWithoutADrawCall) {
  const std::uint32_t plain = rgb(250, 240, 230);
  std::function<void(Renderer&)> after_clear;
  auto& p = world().create<Painter>(0, 0);
  p.room = [&](Renderer& r) {
    r.clear(plain, 0.5);
    if (after_clear) after_clear(r);
  };
  auto frame = [&] {
    const auto before = gfx().draw_calls();
    harness->step();
    return std::make_pair(gfx().draw_calls() - before, gfx().read_window());
  };
  auto [plain_draws, cleared] = frame();
  EXPECT_EQ(plain_draws, 0u);
  const int bar = (1300 - 1024) / 2;
  EXPECT_EQ(cleared.pixel(bar - 1, 300), kOpaqueBlack);
  EXPECT_EQ(cleared.pixel(bar, 300), (plain << 8) | 0x80);
  EXPECT_EQ(cleared.pixel(bar + 1023, 300), (plain << 8) | 0x80);
  EXPECT_EQ(cleared.pixel(bar + 1024, 300), kOpaqueBlack);

  after_clear = [](Renderer& r) {  // blended at alpha 0: drawn, and it changes no pixel
    r.set_alpha(0);
    r.draw_rectangle(0, 0, 1024, 575);
    r.set_alpha(1);
  };
  auto [invisible_draws, copied] = frame();
  EXPECT_GE(invisible_draws, 2u);
  EXPECT_TRUE(copied.rgba == cleared.rgba);

  std::vector<Vertex> v = {{0, 0, 255, 0, 0, 255, 0, 0}, {20, 0, 255, 0, 0, 255, 0, 0}, {0, 20, 255, 0, 0, 255, 0, 0}};
  std::vector<std::byte> bytes(v.size() * sizeof(Vertex));
  std::memcpy(bytes.data(), v.data(), bytes.size());
  VertexBuffer vb = gfx().make_vertex_buffer(bytes);
  after_clear = [&](Renderer& r) { r.draw_vertex_buffer(vb, Primitive::triangle_list, {}); };
  EXPECT_EQ(frame().second.pixel(bar + 2, 2), kRed);

  after_clear = nullptr;
  p.gui = [](Renderer& r) {
    r.set_colour(rgb(0, 0, 255));
    r.draw_rectangle(0, 0, 10, 10);
  };
  auto [gui_draws, with_gui] = frame();
  EXPECT_EQ(gui_draws, 1u);
  EXPECT_EQ(with_gui.pixel(bar + 5, 5), kBlue);
  EXPECT_EQ(with_gui.pixel(bar + 500, 300), (plain << 8) | 0x80);
}

// Off screen the picture is drawn into a surface of the window's size; the hidden window's own
// GL buffer would only be memory, so it stays one pixel whatever size the window is given.
TEST_F(WideWindowTest, OffScreenWindowKeepsItsSizeWithoutABufferOfThatSize) {
  Window& window = gfx().window();
  auto sdl_pixels = [&] {
    int w = 0, h = 0;
    SDL_GetWindowSize(window.sdl(), &w, &h);
    return w * h;
  };
  EXPECT_EQ(sdl_pixels(), 1);
  EXPECT_EQ(window.size().w, 1300);
  EXPECT_EQ(window.drawable_size().h, 575);
  window.set_size(800, 600);
  harness->step();
  const Image win = gfx().read_window();
  EXPECT_EQ(win.width, 800);
  EXPECT_EQ(win.height, 600);
  EXPECT_EQ(window.size().h, 600);
  EXPECT_EQ(sdl_pixels(), 1);
  window.set_size(0, 600);  // refused
  EXPECT_EQ(window.size().w, 800);
}

TEST_F(RenderTest, CopyOfTheFrameSurfaceEqualsTheFrameAlphaIncluded) {
  int spr = make_sprite(16, 16, [](int x, int y) { return (x + y) % 2 ? kGreen : 0xFF00FF80; });
  auto& p = world().create<Painter>(0, 0);
  p.room = [&](Renderer& r) {
    r.draw_sprite_ext(spr, 0, 100, 100, 3, 2, 30, kWhite, 1);
    r.set_blend_enabled(false);
    r.set_colour(rgb(10, 20, 30));
    r.set_alpha(0.5);
    r.draw_rectangle(400, 300, 500, 400);  // stored with alpha one half
    r.set_alpha(1);
    r.set_blend_enabled(true);
  };
  harness->step();
  const Surface& frame = gfx().frame_surface();
  Surface copy = gfx().create_surface(frame.width(), frame.height());
  gfx().set_target(copy);
  gfx().clear(kWhite, 1);
  gfx().set_blend_enabled(false);
  gfx().draw_surface(frame, 0, 0);
  gfx().set_blend_enabled(true);
  gfx().reset_target();
  Image a = gfx().read_surface(frame), b = gfx().read_surface(copy);
  EXPECT_EQ(a.pixel(450, 350) & 0xFF, 0x80u);
  EXPECT_TRUE(a.rgba == b.rgba);
  // A plain pixel copy gives the same.
  Surface blit = gfx().create_surface(frame.width(), frame.height());
  gfx().copy_surface(blit, 0, 0, frame);
  EXPECT_TRUE(gfx().read_surface(blit).rgba == a.rgba);
}

TEST_F(RenderTest, PrimitivesBlendingAndScreenshot) {
  auto& p = world().create<Painter>(0, 0);
  p.room = [](Renderer& r) {
    r.set_colour(rgb(0, 0, 255));
    r.draw_rectangle(0, 0, 100, 100);
    r.set_colour(rgb(255, 0, 0));
    r.set_alpha(0.5);
    r.draw_rectangle(0, 0, 50, 100);  // half over blue
    r.set_alpha(1);
    r.set_blend_mode(BlendMode::additive);
    r.set_colour(rgb(0, 255, 0));
    r.draw_circle(75, 75, 10);
    r.set_blend_mode(BlendMode::normal);
    r.set_colour(rgb(255, 255, 255));
    r.draw_line(200, 10, 300, 10, 4);
    r.draw_rectangle(200, 50, 260, 90, true);
  };
  harness->step();
  Image f = gfx().read_surface(gfx().frame_surface());
  EXPECT_NEAR((f.pixel(25, 50) >> 24) & 255, 128, 1);  // red over blue at one half
  EXPECT_NEAR((f.pixel(25, 50) >> 8) & 255, 127, 1);
  EXPECT_EQ(f.pixel(75, 75), 0x00FFFFFF);  // green added to blue
  EXPECT_EQ(f.pixel(250, 10), kOpaqueWhite);
  EXPECT_EQ(f.pixel(250, 13), kOpaqueBlack);
  EXPECT_EQ(f.pixel(200, 70), kOpaqueWhite);  // outline
  EXPECT_EQ(f.pixel(230, 70), kOpaqueBlack);  // hollow
  auto file = harness->save_dir() / "shot.png";
  ASSERT_TRUE(harness->screenshot(file));
  auto shot = load_png(file);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->pixel(250, 10), kOpaqueWhite);
}

// The icon comes from a PNG of the data folder; a missing or broken file leaves the window as it
// was instead of failing it.
TEST_F(RenderTest, WindowIconIsTakenFromAPngAndABadFileIsRefused) {
  const auto good = data.path() / "icon.png", broken = data.path() / "broken.png";
  ASSERT_TRUE(save_png(good, Image(16, 16, 0xff9f1cff)));
  { std::ofstream(broken) << "not a picture"; }
  EXPECT_TRUE(gfx().window().set_icon(good));
  EXPECT_FALSE(gfx().window().set_icon(broken));
  EXPECT_FALSE(gfx().window().set_icon(data.path() / "missing.png"));
  EXPECT_TRUE(gfx().window().ok());
}

}  // namespace
}  // namespace rt::test
