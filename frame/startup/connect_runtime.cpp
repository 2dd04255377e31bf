/*
 * Fills the hooks of FramePlatform with lambdas that turn the frame's plain numbers and strings
 * into calls on the runtime's audio, renderer, text and window modules. The lambdas keep a pointer
 * to the world and references to the renderer and to FrameSurfaces, so none may be called after
 * those are gone. FrameSurfaces carries the screen copies from hook to hook: screen_to_surface
 * adds one, draw_transition looks it up by number and free_surface drops it.
 */
#include "frame/startup/connect_runtime.h"

#include <map>

#include "frame/FramePlatform.h"
#include "frame/FrameState.h"
#include "runtime/assets/AssetRegistry.h"
#include "runtime/audio/AudioSetup.h"
#include "runtime/core/World.h"
#include "runtime/display/Desktop.h"
#include "runtime/gfx/Renderer.h"
#include "runtime/text/TextRenderer.h"

namespace frame {

namespace {

// The surfaces the frame made (screen copies), by the number the frame knows them by.
struct FrameSurfaces {
  std::map<int, rt::Surface> surfaces;
  // Counts up without reusing a number, so one kept after free_surface can't reach a later copy.
  int next = 1;
  int blur_shader = -2;  // -2: not looked up yet
  rt::Uniform blur_lvl, pixel_size;
};

void connect_audio(rt::World& world, FramePlatform& p) {
  rt::World* w = &world;
  p.play_sound = [w](int sound, bool loop, int priority) -> long long {
    rt::VoiceId voice = rt::audio(*w).play(sound, loop, priority);
    // The frame knows a failed start as -1, so the runtime's own no-voice value is translated
    // here.
    return voice == rt::kNoVoice ? -1 : static_cast<long long>(voice);
  };
  p.stop_sound = [w](int sound) { rt::audio(*w).stop_sound(sound); };
  p.stop_playing = [w](long long voice) { rt::audio(*w).stop(static_cast<rt::VoiceId>(voice)); };
  p.sound_playing = [w](int sound) { return rt::audio(*w).is_sound_playing(sound); };
}

void connect_images(rt::Renderer& r, FramePlatform& p) {
  p.load_image = [&r](const std::string& data_path) { return r.load_sprite(data_path, 1); };
  p.free_image = [&r](int id) { r.delete_sprite(id); };
  p.image_exists = [&r](int id) { return r.sprites().exists(id); };
  p.image_info = [&r](int id) -> std::optional<ImageInfo> {
    const rt::Sprite* s = r.sprite(id);
    if (!s) return std::nullopt;
    ImageInfo i;
    i.width = s->width;
    i.height = s->height;
    i.xorig = s->xorig;
    i.yorig = s->yorig;
    i.frames = s->frames;
    i.bbox_left = s->bbox.left;
    i.bbox_top = s->bbox.top;
    i.bbox_right = s->bbox.right;
    i.bbox_bottom = s->bbox.bottom;
    return i;
  };
  p.set_image_origin = [&r](int id, double x, double y) {
    if (rt::Sprite* s = r.sprites().get_mutable(id)) {
      s->xorig = x;
      s->yorig = y;
    }
  };
  p.sprite_by_name = [&r](const std::string& name) { return r.sprites().find(name); };
  p.mask_hit = [&r](int id, int frame, double px, double py) {
    const rt::Sprite* s = r.sprite(id);
    // The point is cut to whole pixels, 12.9 to 12, and an id without a sprite is never hit.
    return s && s->opaque_at(s->frame_index(frame), static_cast<int>(px), static_cast<int>(py));
  };
}

void connect_drawing(rt::World& world, rt::Renderer& r, FramePlatform& p) {
  p.draw_sprite = [&r](int spr, double frame, double x, double y, double xs, double ys, double angle,
                       std::uint32_t colour,
                       double alpha) { r.draw_sprite_ext(spr, frame, x, y, xs, ys, angle, colour, alpha); };
  p.draw_rect = [&r](double x1, double y1, double x2, double y2, std::uint32_t colour, double alpha) {
    // The renderer draws with its current colour and alpha, so both are put back afterwards;
    // otherwise later drawing would take on this rectangle's.
    auto old_colour = r.colour();
    auto old_alpha = r.alpha();
    r.set_colour(colour);
    r.set_alpha(alpha);
    r.draw_rectangle(x1, y1, x2, y2);
    r.set_colour(old_colour);
    r.set_alpha(old_alpha);
  };
  p.draw_line = [&r](double x1, double y1, double x2, double y2, std::uint32_t colour) {
    auto old_colour = r.colour();
    r.set_colour(colour);
    r.draw_line(x1, y1, x2, y2);
    r.set_colour(old_colour);
  };
  p.clear_screen = [&r](std::uint32_t colour) { r.clear(colour, 1); };
  rt::World* w = &world;
  // Font and alignments belong to the shared text renderer, so they are saved first and restored
  // last. The alignment numbers are 1 for centre or middle, 2 for right or bottom, and anything
  // else for left or top.
  p.draw_text = [w, &r](double x, double y, const std::string& text, const std::string& font,
                        std::uint32_t colour, int halign, int valign) {
    rt::TextRenderer* t = rt::TextRenderer::of(*w);
    if (!t) return;
    int old_font = t->font();
    auto old_h = t->halign();
    auto old_v = t->valign();
    t->set_font(t->find_font(font));
    t->set_halign(halign == 1 ? rt::HAlign::centre : halign == 2 ? rt::HAlign::right : rt::HAlign::left);
    t->set_valign(valign == 1 ? rt::VAlign::middle : valign == 2 ? rt::VAlign::bottom : rt::VAlign::top);
    t->draw_ext(x, y, text, 1, 1, 0, colour, r.alpha());
    t->set_font(old_font);
    t->set_halign(old_h);
    t->set_valign(old_v);
  };
  p.text_size = [w](const std::string& text, const std::string& font, double& tw, double& th) {
    rt::TextRenderer* t = rt::TextRenderer::of(*w);
    // Without a text renderer tw and th keep the caller's values, so callers should start them at
    // 0.
    if (!t) return;
    int old_font = t->font();
    t->set_font(t->find_font(font));
    auto size = t->measure(text);
    t->set_font(old_font);
    tw = size.w;
    th = size.h;
  };
}

void draw_cross_fade(rt::Renderer& r, const rt::Surface* snapshot, const TransitionDraw& d) {
  r.set_blend_enabled(false);
  if (snapshot) r.draw_surface_stretched(*snapshot, 0, 0, d.w, d.h, rt::kWhite, 1);
  r.set_blend_enabled(true);
  r.draw_surface_stretched(r.frame_surface(), 0, 0, d.w, d.h, rt::kWhite, d.pos);
}

// The two pictures lie edge to edge and move left together: with w 1024 and e 0.25 the still
// starts at -256 and the new screen at 768, just where the still ends. Without a still that part
// stays black from the clear.
void draw_slide(rt::Renderer& r, FrameSurfaces& fs, const rt::Surface* snapshot, const TransitionDraw& d) {
  r.clear(rt::kBlack, 1);
  if (fs.blur_shader >= 0) {
    r.set_shader(fs.blur_shader);
    r.set_uniform(fs.blur_lvl, static_cast<float>(d.blur_lvl));
    if (snapshot) r.set_uniform(fs.pixel_size, static_cast<float>(d.pixel_size));
  }
  r.set_blend_enabled(false);
  if (snapshot) r.draw_surface_stretched(*snapshot, -d.e * d.w, 0, d.w, d.h, rt::kWhite, 1);
  r.draw_surface_stretched(r.frame_surface(), d.w - d.e * d.w, 0, d.w, d.h, rt::kWhite, 1);
  r.set_blend_enabled(true);
  // Left set, the blur shader would also apply to what is drawn next.
  r.reset_shader();
}

void connect_transitions(rt::World& world, rt::Renderer& r, FramePlatform& p) {
  auto& fs = world.state<FrameSurfaces>();
  p.screen_to_surface = [&r, &fs]() {
    const rt::Surface& frame = r.frame_surface();
    // With no frame surface there is nothing to copy, and swap_room takes the -1 as having no
    // still.
    if (!frame) return -1;
    // A copy is needed because the new screen is drawn onto the same frame surface.
    rt::Surface copy = r.create_surface(frame.width(), frame.height());
    r.copy_surface(copy, 0, 0, frame);
    int id = fs.next++;
    fs.surfaces.emplace(id, std::move(copy));
    return id;
  };
  p.free_surface = [&fs](int id) { fs.surfaces.erase(id); };
  p.surface_width = [&fs](int id) {
    auto it = fs.surfaces.find(id);
    // An unknown number gives width 0, which swap_room checks for before it divides.
    return it == fs.surfaces.end() ? 0 : it->second.width();
  };
  p.set_auto_present = [&r](bool on) { r.set_auto_present(on); };
  rt::World* w = &world;
  p.draw_transition = [w, &r, &fs](const TransitionDraw& d) {
    // The shader is looked up at the first transition and then kept. A missing one leaves a
    // negative number, which draw_slide tests before it sets the shader, and the log line is not
    // repeated at each draw.
    if (fs.blur_shader == -2) {
      fs.blur_shader = rt::shader_named(*w, "shd_hrz_blur");
      if (fs.blur_shader < 0) w->log().line("transition: no shd_hrz_blur, the slide goes unblurred");
      fs.blur_lvl = r.uniform(fs.blur_shader, "blur_lvl");
      fs.pixel_size = r.uniform(fs.blur_shader, "pixel_size");
    }
    auto it = fs.surfaces.find(d.snapshot);
    const rt::Surface* snapshot = it == fs.surfaces.end() ? nullptr : &it->second;
    if (d.type == 1)
      draw_slide(r, fs, snapshot, d);
    else
      draw_cross_fade(r, snapshot, d);
  };
}

void connect_desktop(rt::World& world, rt::Renderer& r, FramePlatform& p) {
  rt::World* w = &world;
  p.message_box = [w](const std::string& text) { rt::show_message(*w, text); };
  p.toast = [w](const std::string& text) { rt::show_message(*w, text); };
  p.prompt_number = [w](const std::string& title, long long value) {
    return rt::prompt_integer(*w, title, value);
  };
  p.window_size = [&r](int& ww, int& wh) {
    auto size = r.window().size();
    ww = size.w;
    wh = size.h;
  };
  p.set_window_size = [&r](int ww, int wh) { r.window().set_size(ww, wh); };
  p.set_window_position = [&r](int x, int y) { r.window().set_position(x, y); };
  p.display_size = [&r](int& dw, int& dh) {
    auto size = r.window().display_size();
    dw = size.w;
    dh = size.h;
  };
  p.disable_power_saving = [&r] { r.window().keep_awake(); };
  p.debug_resource_report = [w, &r] {
    auto& fs = w->state<FrameSurfaces>();
    w->log().line("resources: " + std::to_string(w->instance_count()) + " instances, " +
                  std::to_string(fs.surfaces.size()) + " screen copies, " + std::to_string(r.draw_calls()) +
                  " draw calls so far");
  };
}

}  // namespace

void connect_runtime(rt::World& world) {
  auto& p = world.state<FramePlatform>();
  connect_audio(world, p);
  rt::Renderer* r = rt::Renderer::of(world);
  // Audio needs no renderer, so it is connected before this return, which leaves the other hooks
  // as they were.
  if (!r) return;
  connect_images(*r, p);
  connect_drawing(world, *r, p);
  connect_transitions(world, *r, p);
  connect_desktop(world, *r, p);
}

}  // namespace frame
