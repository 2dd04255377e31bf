/*
 * Passes the game's requests on to the runtime's renderer, text engine, audio and desktop modules.
 * The renderer and the text engine are looked up on each call, and without them a call does
 * nothing or returns a neutral answer. Surfaces, emitters and streams live in maps by number: game
 * code holds plain ints, while the maps own the objects until the matching free or close call. For
 * a transition, screen_to_surface copies the old screen, draw_transition takes that id for each
 * step, and free_surface lets the copy go.
 */
#include "frame/draw/RuntimeBackend.h"

#include <memory>

#include "frame/draw/clear_top_cut.h"
#include "runtime/assets/AssetRegistry.h"
#include "runtime/audio/AudioSetup.h"
#include "runtime/core/World.h"
#include "runtime/display/Desktop.h"
#include "runtime/storage/StoragePaths.h"
#include "runtime/text/TextRenderer.h"

namespace frame {

namespace {

// One slot per world. runtime owns the default backend once it is built; active is the one in use
// and may point to an object the slot does not own.
struct BackendSlot {
  std::unique_ptr<Backend> runtime;
  Backend* active = nullptr;
};

// The text engine's font and language made current for one call and put back afterwards.
class FontScope {
 public:
  // The old font and language are read before anything is changed. An unknown font name falls back
  // to font 0, and a null lang leaves the current language in use.
  FontScope(rt::TextRenderer& t, const std::string& font, const std::string* lang)
      : t_(t), old_font_(t.font()), old_lang_(t.language()) {
    int f = t.find_font(font);
    t.set_font(f >= 0 ? f : 0);
    if (lang) t.set_language(*lang);
  }
  ~FontScope() {
    t_.set_font(old_font_);
    t_.set_language(old_lang_);
  }
  // A copy would restore the old settings a second time, possibly in the middle of another scope.
  FontScope(const FontScope&) = delete;
  FontScope& operator=(const FontScope&) = delete;

 private:
  rt::TextRenderer& t_;
  int old_font_;
  std::string old_lang_;
};

// Any value other than 1 or 2 counts as left here, and as top in v_align.
rt::HAlign h_align(int h) { return h == 1 ? rt::HAlign::centre : h == 2 ? rt::HAlign::right : rt::HAlign::left; }
rt::VAlign v_align(int v) { return v == 1 ? rt::VAlign::middle : v == 2 ? rt::VAlign::bottom : rt::VAlign::top; }

}  // namespace

Backend& backend(rt::World& world) {
  auto& slot = world.state<BackendSlot>();
  // The default is built on the first request only. If use_backend ran before, active is already
  // set and no RuntimeBackend is made.
  if (!slot.active) {
    slot.runtime = std::make_unique<RuntimeBackend>(world);
    slot.active = slot.runtime.get();
  }
  return *slot.active;
}

// Only the address is kept, so the caller must keep b alive for as long as the world may use it. A
// default backend built earlier stays owned by the slot.
void use_backend(rt::World& world, Backend& b) { world.state<BackendSlot>().active = &b; }

// --- images ---

int RuntimeBackend::load_image(const std::string& data_path) {
  rt::Renderer* r = renderer();
  return r ? r->load_sprite(data_path, 1) : -1;
}

int RuntimeBackend::load_image_top_cut(const std::string& data_path, int& rows_cut) {
  // Set first, so that every failing return leaves 0 rather than the caller's old value.
  rows_cut = 0;
  rt::Renderer* r = renderer();
  const auto file = world_.state<rt::StoragePaths>().data_file(data_path);
  // The file is read only when there is both a renderer and a path, so a filled image also proves
  // that r is not null further down.
  auto image = r && file ? rt::load_png(*file) : std::nullopt;
  if (!image) return -1;
  // The cut works on the decoded image in place and has to come before add_sprite, which takes the
  // shortened picture.
  rows_cut = cut_clear_top(*image);
  return r->add_sprite(*image, 1, false);
}

void RuntimeBackend::free_image(int sprite) {
  if (rt::Renderer* r = renderer()) r->delete_sprite(sprite);
}

void RuntimeBackend::release_image(int sprite) {
  if (rt::Renderer* r = renderer()) r->release_sprite(sprite);
}

void RuntimeBackend::release_built_in_images() {
  if (rt::Renderer* r = renderer()) r->release_asset_sprites();
}

bool RuntimeBackend::image_exists(int sprite) {
  rt::Renderer* r = renderer();
  return r && r->sprites().exists(sprite);
}

std::optional<ImageInfo> RuntimeBackend::image_info(int sprite) {
  rt::Renderer* r = renderer();
  const rt::Sprite* s = r ? r->sprite(sprite) : nullptr;
  if (!s) return std::nullopt;
  // The values are copied, so an ImageInfo fetched earlier does not follow a later
  // set_image_origin.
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
}

void RuntimeBackend::set_image_origin(int sprite, double xorig, double yorig) {
  rt::Renderer* r = renderer();
  if (rt::Sprite* s = r ? r->sprites().get_mutable(sprite) : nullptr) {
    s->xorig = xorig;
    s->yorig = yorig;
  }
}

int RuntimeBackend::sprite_by_name(const std::string& name) {
  rt::Renderer* r = renderer();
  return r ? r->sprites().find(name) : -1;
}

std::optional<bool> RuntimeBackend::mask_hit(int sprite, int frame, double px, double py) {
  rt::Renderer* r = renderer();
  // Only a missing renderer gives nullopt, which leaves the decision to the box. With a renderer,
  // an unknown sprite gives false, a definite miss.
  if (!r) return std::nullopt;
  const rt::Sprite* s = r->sprite(sprite);
  // The casts drop the fraction, so a point at (3.9, 7.2) tests pixel (3, 7).
  return s && s->opaque_at(s->frame_index(frame), static_cast<int>(px), static_cast<int>(py));
}

// --- drawing ---

void RuntimeBackend::draw_sprite(int sprite, double frame, double x, double y, double xscale, double yscale,
                                 double angle, std::uint32_t colour, double alpha) {
  if (rt::Renderer* r = renderer()) r->draw_sprite_ext(sprite, frame, x, y, xscale, yscale, angle, colour, alpha);
}

void RuntimeBackend::draw_rect(double x1, double y1, double x2, double y2, std::uint32_t colour, double alpha) {
  rt::Renderer* r = renderer();
  if (!r) return;
  // Colour and alpha are state shared by later drawing in the renderer, so both are saved here and
  // put back after the rectangle.
  auto old_colour = r->colour();
  auto old_alpha = r->alpha();
  r->set_colour(colour);
  r->set_alpha(alpha);
  r->draw_rectangle(x1, y1, x2, y2);
  r->set_colour(old_colour);
  r->set_alpha(old_alpha);
}

void RuntimeBackend::draw_line(double x1, double y1, double x2, double y2, std::uint32_t colour) {
  rt::Renderer* r = renderer();
  if (!r) return;
  // Only the colour is replaced; the line is drawn with whatever alpha the renderer has at the
  // time.
  auto old_colour = r->colour();
  r->set_colour(colour);
  r->draw_line(x1, y1, x2, y2);
  r->set_colour(old_colour);
}

void RuntimeBackend::clear_screen(std::uint32_t colour) {
  if (rt::Renderer* r = renderer()) r->clear(colour, 1);
}

void RuntimeBackend::draw_text(double x, double y, const std::string& text, const std::string& font,
                               std::uint32_t colour, int halign, int valign) {
  rt::Renderer* r = renderer();
  // Scale 1 and the renderer's current alpha make this the plain case of draw_text_scaled. The
  // fallback alpha has no effect, since that method returns early without a renderer.
  draw_text_scaled(x, y, text, font, colour, halign, valign, 1, r ? r->alpha() : 1);
}

void RuntimeBackend::draw_text_scaled(double x, double y, const std::string& text, const std::string& font,
                                      std::uint32_t colour, int halign, int valign, double scale, double alpha) {
  rt::Renderer* r = renderer();
  rt::TextRenderer* t = rt::TextRenderer::of(world_);
  if (!r || !t) return;
  // No language is passed, so the text is drawn in the engine's current one. FontScope does not
  // cover alignment, which is why it is saved and restored by hand below.
  FontScope scope(*t, font, nullptr);
  auto old_h = t->halign();
  auto old_v = t->valign();
  t->set_halign(h_align(halign));
  t->set_valign(v_align(valign));
  t->draw_ext(x, y, text, scale, scale, 0, colour, alpha);
  t->set_halign(old_h);
  t->set_valign(old_v);
}

void RuntimeBackend::draw_sprite_part(int sprite, double frame, double left, double top, double w, double h,
                                      double x, double y) {
  if (rt::Renderer* r = renderer()) r->draw_sprite_part(sprite, frame, left, top, w, h, x, y);
}

void RuntimeBackend::text_size(const std::string& text, const std::string& font, double& w, double& h) {
  rt::TextRenderer* t = rt::TextRenderer::of(world_);
  if (!t) return;
  // The font must be current while measuring, or the size would belong to another font.
  FontScope scope(*t, font, nullptr);
  auto size = t->measure(text);
  w = size.w;
  h = size.h;
}

// --- text images ---

rt::OwnedSprite RuntimeBackend::make_text_image(std::string_view text, const std::string& font,
                                                const std::string& lang, int size, bool bold, int wrap_width) {
  rt::TextRenderer* t = rt::TextRenderer::of(world_);
  if (!t) return {};
  FontScope scope(*t, font, &lang);
  // The picture is finished before scope is destroyed, so the font and language still apply while
  // it is made.
  return t->make_image(text, size, bold, wrap_width);
}

int RuntimeBackend::fit_text_size(std::string_view text, const std::string& font, const std::string& lang,
                                  int size, bool bold, int box_w, int box_h) {
  rt::TextRenderer* t = rt::TextRenderer::of(world_);
  if (!t) return size;
  // Set up as in make_text_image: pass the same font, language and bold flag to both, or the size
  // found here may not suit the picture.
  FontScope scope(*t, font, &lang);
  return t->fit_size(text, size, bold, box_w, box_h);
}

double RuntimeBackend::text_scale_to_fit(double box_w, double box_h, std::string_view text) {
  rt::TextRenderer* t = rt::TextRenderer::of(world_);
  // Unlike the calls above, this sets no font and measures with the one the engine has at the
  // moment.
  return t ? t->scale_to_fit(box_w, box_h, text) : 1;
}

// --- shaders and vertex buffers ---

int RuntimeBackend::shader_named(const std::string& name) { return renderer() ? rt::shader_named(world_, name) : -1; }

void RuntimeBackend::set_shader(int shader) {
  if (rt::Renderer* r = renderer()) r->set_shader(shader);
}

void RuntimeBackend::set_uniform(int shader, const std::string& name, std::span<const float> values) {
  // The uniform is looked up by name on each call, whereas draw_slide reuses the locations stored
  // by look_up_blur.
  if (rt::Renderer* r = renderer()) r->set_uniform(r->uniform(shader, name), values);
}

rt::VertexBuffer RuntimeBackend::make_vertex_buffer(std::span<const std::byte> bytes) {
  rt::Renderer* r = renderer();
  return r ? r->make_vertex_buffer(bytes) : rt::VertexBuffer{};
}

void RuntimeBackend::draw_vertex_buffer(const rt::VertexBuffer& buffer, rt::Primitive primitive, int sprite,
                                        double frame) {
  if (rt::Renderer* r = renderer()) r->draw_vertex_buffer(buffer, primitive, r->sprite_texture(sprite, frame));
}

// --- the frame surface and transitions ---

int RuntimeBackend::screen_to_surface() {
  rt::Renderer* r = renderer();
  if (!r) return -1;
  const rt::Surface& frame = r->frame_surface();
  if (!frame) return -1;
  // A separate surface is needed because the frame surface goes on to receive the new screen while
  // the transition still shows the old one.
  rt::Surface copy = r->create_surface(frame.width(), frame.height());
  r->copy_surface(copy, 0, 0, frame);
  // Numbers only count up, so a freed id is not handed out again and a stale one finds nothing in
  // the map.
  int id = next_surface_++;
  surfaces_.emplace(id, std::move(copy));
  return id;
}

// Erasing destroys the surface. An id not in the map, such as -1, changes nothing.
void RuntimeBackend::free_surface(int surface) { surfaces_.erase(surface); }

int RuntimeBackend::surface_width(int surface) {
  auto it = surfaces_.find(surface);
  return it == surfaces_.end() ? 0 : it->second.width();
}

void RuntimeBackend::set_auto_present(bool on) {
  if (rt::Renderer* r = renderer()) r->set_auto_present(on);
}

void RuntimeBackend::look_up_blur(rt::Renderer& r) {
  // The value -2 means not looked up yet. After the first call it holds the result, found or not,
  // so a missing shader is searched for and logged once.
  if (blur_shader_ != -2) return;
  blur_shader_ = rt::shader_named(world_, "shd_hrz_blur");
  if (blur_shader_ < 0) world_.log().line("transition: no shd_hrz_blur, the slide goes unblurred");
  blur_lvl_ = r.uniform(blur_shader_, "blur_lvl");
  pixel_size_ = r.uniform(blur_shader_, "pixel_size");
}

void RuntimeBackend::draw_slide(rt::Renderer& r, const rt::Surface* snapshot, const TransitionDraw& d) {
  // Only the slide blurs: a game that only cross-fades never compiles the blur.
  look_up_blur(r);
  // Without a snapshot nothing covers the strip left of the incoming screen, and it stays black.
  r.clear(rt::kBlack, 1);
  if (blur_shader_ >= 0) {
    r.set_shader(blur_shader_);
    r.set_uniform(blur_lvl_, static_cast<float>(d.blur_lvl));
    if (snapshot) r.set_uniform(pixel_size_, static_cast<float>(d.pixel_size));
  }
  // With blending off each surface replaces what lies beneath it, whatever alpha its pixels hold.
  r.set_blend_enabled(false);
  // With w = 800 and e = 0.25 the old screen starts at -200 and the new one at 600, so they meet
  // without a gap. At e = 1 they are at -800 and 0.
  if (snapshot) r.draw_surface_stretched(*snapshot, -d.e * d.w, 0, d.w, d.h, rt::kWhite, 1);
  r.draw_surface_stretched(r.frame_surface(), d.w - d.e * d.w, 0, d.w, d.h, rt::kWhite, 1);
  // Blending is switched on rather than restored, and the built-in shader comes back, so later
  // drawing does not inherit the slide's settings.
  r.set_blend_enabled(true);
  r.reset_shader();
}

void RuntimeBackend::draw_transition(const TransitionDraw& d) {
  rt::Renderer* r = renderer();
  if (!r) return;
  // A snapshot of -1 or an id already freed is not found and becomes a null pointer, which both
  // kinds of transition accept.
  auto it = surfaces_.find(d.snapshot);
  const rt::Surface* snapshot = it == surfaces_.end() ? nullptr : &it->second;
  // Type 1 is the slide; every other value falls through to the cross-fade.
  if (d.type == 1) return draw_slide(*r, snapshot, d);
  // The cross-fade: the new screen at opacity pos over the old one.
  r->set_blend_enabled(false);
  if (snapshot) r->draw_surface_stretched(*snapshot, 0, 0, d.w, d.h, rt::kWhite, 1);
  // Opacity needs blending: at pos 0.25 an opaque new screen counts for a quarter and the old one
  // for three quarters.
  r->set_blend_enabled(true);
  r->draw_surface_stretched(r->frame_surface(), 0, 0, d.w, d.h, rt::kWhite, d.pos);
}

// --- sounds ---

void RuntimeBackend::prepare_audio() { rt::audio(world_); }

long long RuntimeBackend::play_sound(int sound, bool loop, int priority) {
  rt::VoiceId voice = rt::audio(world_).play(sound, loop, priority);
  // The runtime's own mark for no voice is turned into -1, the value game code tests for.
  return voice == rt::kNoVoice ? -1 : static_cast<long long>(voice);
}

void RuntimeBackend::stop_sound(int sound) { rt::audio(world_).stop_sound(sound); }

void RuntimeBackend::stop_playing(long long playing) { rt::audio(world_).stop(static_cast<rt::VoiceId>(playing)); }

bool RuntimeBackend::sound_playing(int sound) { return rt::audio(world_).is_sound_playing(sound); }

void RuntimeBackend::pause_all_sounds() { rt::audio(world_).pause_all(); }

void RuntimeBackend::resume_all_sounds() { rt::audio(world_).resume_all(); }

void RuntimeBackend::resume_sound(int sound) { rt::audio(world_).resume_sound(sound); }

bool RuntimeBackend::sound_paused(int sound) { return rt::audio(world_).is_sound_paused(sound); }

void RuntimeBackend::stop_all_sounds() { rt::audio(world_).stop_all(); }

void RuntimeBackend::set_playing_gain(long long playing, double gain) {
  rt::audio(world_).set_gain(static_cast<rt::VoiceId>(playing), gain);
}

double RuntimeBackend::playing_position(long long playing) {
  return rt::audio(world_).position(static_cast<rt::VoiceId>(playing));
}

int RuntimeBackend::make_emitter() {
  rt::AudioEmitter e = rt::audio(world_).make_emitter();
  // An emitter that could not be made uses up no number and is not stored.
  if (!e) return -1;
  const int id = next_emitter_++;
  emitters_.emplace(id, std::move(e));
  return id;
}

// The map holds the only handle kept here, so erasing it ends the emitter; an unknown number is
// ignored.
void RuntimeBackend::free_emitter(int emitter) { emitters_.erase(emitter); }

void RuntimeBackend::place_emitter(int emitter, double x, double y) {
  // An unknown or freed emitter is skipped silently, as in the pitch and falloff setters below.
  if (auto it = emitters_.find(emitter); it != emitters_.end()) it->second.set_position(x, y);
}

void RuntimeBackend::set_emitter_pitch(int emitter, double pitch) {
  if (auto it = emitters_.find(emitter); it != emitters_.end()) it->second.set_pitch(pitch);
}

void RuntimeBackend::set_emitter_falloff(int emitter, double reference, double maximum, double factor) {
  if (auto it = emitters_.find(emitter); it != emitters_.end()) it->second.set_falloff(reference, maximum, factor);
}

long long RuntimeBackend::play_at(int emitter, int sound, bool loop, int priority) {
  auto it = emitters_.find(emitter);
  if (it == emitters_.end()) return -1;
  // The sound is started through the emitter, not the audio device directly, so that its position,
  // pitch and falloff apply.
  const rt::VoiceId voice = it->second.play(sound, loop, priority);
  return voice == rt::kNoVoice ? -1 : static_cast<long long>(voice);
}

int RuntimeBackend::open_stream(const std::string& data_path) {
  rt::AudioStream stream = rt::open_stream(world_, data_path);
  if (!stream) return -1;
  // The number is read before the move, because stream must not be relied on afterwards.
  const int sound = stream.sound();
  // If the number is already in the map, the new stream takes the old one's place.
  streams_.insert_or_assign(sound, std::move(stream));
  return sound;
}

void RuntimeBackend::close_stream(int sound) { streams_.erase(sound); }

void RuntimeBackend::set_listener(double x, double y) { rt::audio(world_).set_listener(x, y); }

// --- desktop window and dialogs ---

void RuntimeBackend::message_box(const std::string& text) {
  // The renderer stands for the window here: without one no message is shown. toast goes the same
  // way.
  if (renderer()) rt::show_message(world_, text);
}

void RuntimeBackend::toast(const std::string& text) {
  if (renderer()) rt::show_message(world_, text);
}

// Only web pages: an address from a data file must never start a program or open a file.
bool RuntimeBackend::open_url(const std::string& url) {
  // The prefix must stand at the very start and in lower case; a scheme in capitals is refused.
  // The test has to come before the call that hands the address to the system.
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
    world_.log().line("open_url: refused (not a web page): " + url);
    return false;
  }
  return rt::open_url(world_, url);
}

std::optional<long long> RuntimeBackend::prompt_number(const std::string& title, long long value) {
  if (!renderer()) return std::nullopt;
  return rt::prompt_integer(world_, title, value);
}

void RuntimeBackend::window_size(int& w, int& h) {
  if (rt::Renderer* r = renderer()) {
    auto size = r->window().size();
    w = size.w;
    h = size.h;
  }
}

void RuntimeBackend::set_window_size(int w, int h) {
  if (rt::Renderer* r = renderer()) r->window().set_size(w, h);
}

void RuntimeBackend::set_window_position(int x, int y) {
  if (rt::Renderer* r = renderer()) r->window().set_position(x, y);
}

void RuntimeBackend::display_size(int& w, int& h) {
  if (rt::Renderer* r = renderer()) {
    auto size = r->window().display_size();
    w = size.w;
    h = size.h;
  }
}

void RuntimeBackend::disable_power_saving() {
  if (rt::Renderer* r = renderer()) r->window().keep_awake();
}

void RuntimeBackend::debug_resource_report() {
  rt::Renderer* r = renderer();
  if (!r) return;
  // Screen copies are those not yet freed, so a count that keeps growing points to transitions
  // that do not call free_surface.
  world_.log().line("resources: " + std::to_string(world_.instance_count()) + " instances, " +
                    std::to_string(surfaces_.size()) + " screen copies, " + std::to_string(r->draw_calls()) +
                    " draw calls so far");
}

}  // namespace frame
