/*
 * Shows timed messages over the GUI, asks the player for a whole number and hands web or mail
 * addresses to the system. Messages wait in the world's DesktopState until the overlay draws them
 * or drops them as expired, so show_message() works before install_desktop_overlay() but nothing
 * appears without it. prompt_integer() blocks its caller in an event loop of its own, so the
 * world's frame count stands still meanwhile.
 */
#include "runtime/display/Desktop.h"

#include <SDL2/SDL.h>

#include <charconv>
#include <cstdlib>

#include "runtime/core/Launch.h"
#include "runtime/core/World.h"
#include "runtime/gfx/Renderer.h"
#include "runtime/text/TextRenderer.h"

namespace rt {

namespace {

constexpr double kMessageSeconds = 4;

// A white box with a dark frame in the middle of the GUI layer.
void draw_box(Renderer& r, double cx, double cy, double w, double h) {
  // The dark rectangle goes first and reaches 3 units further on each side; the white one covers
  // all but that rim.
  r.set_alpha(1);
  r.set_colour(rgb(40, 40, 40));
  r.draw_rectangle(cx - w / 2 - 3, cy - h / 2 - 3, cx + w / 2 + 3, cy + h / 2 + 3);
  r.set_colour(kWhite);
  r.draw_rectangle(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2);
}

void draw_label(World& world, double x, double y, const std::string& text, std::uint32_t colour) {
  TextRenderer* t = TextRenderer::of(world);
  if (!t || text.empty()) return;
  // Font and alignment are settings of the shared text renderer, so they are put back after the
  // label for whoever draws next.
  const int font = t->font();
  const HAlign ha = t->halign();
  const VAlign va = t->valign();
  t->set_font(0);
  t->set_halign(HAlign::centre);
  t->set_valign(VAlign::middle);
  t->draw_ext(x, y, text, 1, 1, 0, colour, 1, 600);
  t->set_font(font);
  t->set_halign(ha);
  t->set_valign(va);
}

}  // namespace

void show_message(World& world, std::string text) {
  world.log().line("message: " + text);
  // The end is fixed in frames when the message is posted: at 60 fps, one from frame 100 lasts
  // through frame 340, whatever set_fps() does later.
  auto& st = world.state<DesktopState>();
  st.messages.push_back(
      {std::move(text), world.frame() + static_cast<std::uint64_t>(kMessageSeconds * world.fps())});
}

void install_desktop_overlay(World& world) {
  Renderer* r = Renderer::of(world);
  if (!r) return;
  r->add_overlay([&world](Renderer& r) {
    auto& msgs = world.state<DesktopState>().messages;
    std::erase_if(msgs, [&](const DesktopState::Message& m) { return m.until_frame < world.frame(); });
    const View& v = world.view();
    double y = 60;
    for (const auto& m : msgs) {
      draw_box(r, v.gui_w / 2, y, 640, 60);
      draw_label(world, v.gui_w / 2, y, m.text, kBlack);
      // Boxes are 60 high, 66 with their frames, so a step of 72 leaves a gap of 6.
      y += 72;
    }
  });
}

namespace {

// The whole string must be a number in range: "-12" parses, while "", "-", "12x" and an
// overflowing value give nothing.
std::optional<long long> parse_whole(const std::string& s) {
  long long v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace

std::optional<long long> prompt_integer(World& world, const std::string& caption, long long initial) {
  auto& st = world.state<DesktopState>();
  // A prepared answer comes before the headless check, so it also works with no renderer.
  if (st.prompt_answer) return st.prompt_answer(caption, initial);
  Renderer* r = Renderer::of(world);
  if (!r || world.state<Launch>().headless) {
    world.log().line("prompt: \"" + caption + "\" has no one to answer it; cancelled");
    return std::nullopt;
  }
  std::string entry = std::to_string(initial);
  const View& v = world.view();
  const double cx = v.gui_w / 2, cy = v.gui_h / 2;
  bool first = true;
  SDL_StartTextInput();
  // The outer optional says the prompt is over, the inner one holds its result: cancelling sets
  // the outer with an empty inner.
  std::optional<std::optional<long long>> answer;
  // Keys and buttons held when the prompt opened come up while it reads the events; the game
  // gets those releases back afterwards, or it would go on seeing them held.
  std::vector<SDL_Event> releases;
  while (!answer) {
    SDL_Event e;
    while (SDL_PollEvent(&e) && !answer) {
      if (e.type == SDL_KEYUP || e.type == SDL_MOUSEBUTTONUP || e.type == SDL_FINGERUP) releases.push_back(e);
      if (e.type == SDL_QUIT) {
        world.quit_game();
        answer = std::optional<long long>();
      } else if (e.type == SDL_TEXTINPUT) {
        // A minus counts only as the first character, so the initial value must be erased before a
        // sign can be typed.
        for (const char* c = e.text.text; *c; ++c)
          if ((*c >= '0' && *c <= '9') || (*c == '-' && entry.empty())) entry += *c;
      } else if (e.type == SDL_KEYDOWN) {
        const auto k = e.key.keysym.sym;
        if (k == SDLK_BACKSPACE && !entry.empty()) entry.pop_back();
        if (k == SDLK_ESCAPE) answer = std::optional<long long>();
        // While the entry does not parse, such as a lone "-", Enter does nothing and the prompt
        // stays open.
        if ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && parse_whole(entry)) answer = parse_whole(entry);
      } else if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) {
        // The click is compared in GUI units with the same bounds as the two buttons drawn below;
        // move both together.
        auto g = r->gui_of_window(e.button.x, e.button.y);
        const bool row = g[1] > cy + 35 && g[1] < cy + 75;
        if (row && g[0] > cx - 170 && g[0] < cx - 30 && parse_whole(entry)) answer = parse_whole(entry);
        if (row && g[0] > cx + 30 && g[0] < cx + 170) answer = std::optional<long long>();
      }
    }
    r->present_modal([&](Renderer& r) {
      if (first) {  // dims the last frame once; the box is redrawn over it
        r.set_colour(kBlack);
        r.set_alpha(0.5);
        r.draw_rectangle(0, 0, v.gui_w, v.gui_h);
        first = false;
      }
      draw_box(r, cx, cy, 420, 200);
      draw_label(world, cx, cy - 60, caption, kBlack);
      r.set_colour(rgb(230, 230, 230));
      r.draw_rectangle(cx - 150, cy - 25, cx + 150, cy + 15);
      draw_label(world, cx, cy - 5, entry + "_", kBlack);
      r.set_colour(rgb(90, 180, 90));
      r.draw_rectangle(cx - 170, cy + 35, cx - 30, cy + 75);
      r.set_colour(rgb(200, 90, 90));
      r.draw_rectangle(cx + 30, cy + 35, cx + 170, cy + 75);
      draw_label(world, cx - 100, cy + 55, "OK", kWhite);
      draw_label(world, cx + 100, cy + 55, "Cancel", kWhite);
    });
    SDL_Delay(16);
  }
  SDL_StopTextInput();
  // The keys and clicks of the prompt are not the game's.
  world.input().end_frame();
  // Pushed back only after the loop has ended, since the prompt would otherwise poll its own
  // events again.
  for (SDL_Event& e : releases) SDL_PushEvent(&e);
  return *answer;
}

bool open_url(World& world, const std::string& url) {
  const bool web =
      url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0 || url.rfind("mailto:", 0) == 0;
  if (!web) {
    world.log().line("open_url: refused (not a web or mail address): " + url);
    return false;
  }
  world.log().line("open_url: " + url);
  world.state<DesktopState>().opened_urls.push_back(url);
  // A headless run reports success without opening anything; the address is already recorded for
  // reading back.
  if (world.state<Launch>().headless) return true;
  return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace rt
