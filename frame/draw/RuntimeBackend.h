/*
 * Puts the whole Backend interface on top of one world: pictures, text, shaders, screen copies,
 * transitions, sound and the desktop window. Callers hold plain numbers for pictures, surfaces,
 * emitters and streams, while the runtime objects behind the last three live in maps of this
 * class. The renderer is not stored; renderer() asks the world for it, and the private drawing
 * helpers then take it as a reference. The slide transition also relies on state kept between
 * calls: the blur shader's number and its two uniforms.
 */
#pragma once
#include <map>

#include "frame/draw/Backend.h"
#include "runtime/audio/AudioEmitter.h"
#include "runtime/audio/AudioStream.h"
#include "runtime/gfx/Renderer.h"
#include "runtime/gfx/Surface.h"

namespace rt {
class TextRenderer;
}

namespace frame {

// The backend the game runs on: the runtime's renderer, text engine, audio and desktop
// window, looked up at each call, so that a module that is not installed (no window in a
// headless logic run, no audio device) answers "absent".
class RuntimeBackend : public Backend {
 public:
  // The world is kept by reference, so it has to outlive the backend.
  explicit RuntimeBackend(rt::World& world) : world_(world) {}

  // The image cache takes a number below zero as a failed load and shows its placeholder instead.
  // It checks before the call that the path lies inside the data root.
  int load_image(const std::string& data_path) override;
  int load_image_top_cut(const std::string& data_path, int& rows_cut) override;
  // FreeRes calls this only for queued images that image_exists still confirms, and skips the
  // placeholder, which other names may still point to.
  void free_image(int sprite) override;
  void release_image(int sprite) override;
  // FreeRes calls this last, once the run-time images are freed and the cache entries of dead
  // images are gone.
  void release_built_in_images() override;
  bool image_exists(int sprite) override;
  // Empty when there is nothing to tell. The image cache then leaves the origin alone; otherwise
  // it centres it, so a 200 by 100 picture gets (100, 50).
  std::optional<ImageInfo> image_info(int sprite) override;
  void set_image_origin(int sprite, double xorig, double yorig) override;
  int sprite_by_name(const std::string& name) override;
  // Three answers are possible: hit, miss and empty. Test the value inside, not the optional
  // itself, because an optional that holds false still counts as true in a condition.
  std::optional<bool> mask_hit(int sprite, int frame, double px, double py) override;

  void draw_sprite(int sprite, double frame, double x, double y, double xscale, double yscale, double angle,
                   std::uint32_t colour, double alpha) override;
  void draw_rect(double x1, double y1, double x2, double y2, std::uint32_t colour, double alpha) override;
  void draw_line(double x1, double y1, double x2, double y2, std::uint32_t colour) override;
  void clear_screen(std::uint32_t colour) override;
  void draw_sprite_part(int sprite, double frame, double left, double top, double w, double h, double x,
                        double y) override;
  void draw_text(double x, double y, const std::string& text, const std::string& font, std::uint32_t colour,
                 int halign, int valign) override;
  void draw_text_scaled(double x, double y, const std::string& text, const std::string& font,
                        std::uint32_t colour, int halign, int valign, double scale, double alpha) override;
  void text_size(const std::string& text, const std::string& font, double& w, double& h) override;

  rt::OwnedSprite make_text_image(std::string_view text, const std::string& font, const std::string& lang,
                                  int size, bool bold, int wrap_width) override;
  int fit_text_size(std::string_view text, const std::string& font, const std::string& lang, int size,
                    bool bold, int box_w, int box_h) override;
  double text_scale_to_fit(double box_w, double box_h, std::string_view text) override;

  int shader_named(const std::string& name) override;
  void set_shader(int shader) override;
  void set_uniform(int shader, const std::string& name, std::span<const float> values) override;
  // The buffer goes to the caller and is not kept in a map here, so the caller holds it for as
  // long as draw_vertex_buffer needs it.
  rt::VertexBuffer make_vertex_buffer(std::span<const std::byte> bytes) override;
  void draw_vertex_buffer(const rt::VertexBuffer& buffer, rt::Primitive primitive, int sprite,
                          double frame) override;

  // Surface numbers are a series of their own, so one must not be passed where a sprite number is
  // expected.
  int screen_to_surface() override;
  void free_surface(int surface) override;
  int surface_width(int surface) override;
  void set_auto_present(bool on) override;
  void draw_transition(const TransitionDraw& d) override;

  void prepare_audio() override;
  // The result names this one playing, not the sound. stop_playing, set_playing_gain and
  // playing_position take it, while stop_sound, sound_playing and resume_sound take the sound's
  // own number.
  long long play_sound(int sound, bool loop, int priority) override;
  void stop_sound(int sound) override;
  void stop_playing(long long playing) override;
  bool sound_playing(int sound) override;
  void pause_all_sounds() override;
  void resume_all_sounds() override;
  void resume_sound(int sound) override;
  bool sound_paused(int sound) override;
  void stop_all_sounds() override;
  void set_playing_gain(long long playing, double gain) override;
  double playing_position(long long playing) override;
  int make_emitter() override;
  void free_emitter(int emitter) override;
  void place_emitter(int emitter, double x, double y) override;
  void set_emitter_pitch(int emitter, double pitch) override;
  void set_emitter_falloff(int emitter, double reference, double maximum, double factor) override;
  long long play_at(int emitter, int sound, bool loop, int priority) override;
  // The number given is used as a sound number, which is how close_stream takes it back.
  int open_stream(const std::string& data_path) override;
  void close_stream(int sound) override;
  void set_listener(double x, double y) override;

  void message_box(const std::string& text) override;
  void toast(const std::string& text) override;
  bool open_url(const std::string& url) override;
  // Empty differs from 0, which is a number the player can enter.
  std::optional<long long> prompt_number(const std::string& title, long long value) override;
  void window_size(int& w, int& h) override;
  void set_window_size(int w, int h) override;
  void set_window_position(int x, int y) override;
  void display_size(int& w, int& h) override;
  void disable_power_saving() override;
  void debug_resource_report() override;

 private:
  // Gives a pointer because the renderer can be absent: check it before passing it on as a
  // reference.
  rt::Renderer* renderer() const { return rt::Renderer::of(world_); }
  void look_up_blur(rt::Renderer& r);
  void draw_slide(rt::Renderer& r, const rt::Surface* snapshot, const TransitionDraw& d);

  rt::World& world_;
  // The surfaces the game made (screen copies), by the number the game knows them by.
  std::map<int, rt::Surface> surfaces_;
  int next_surface_ = 1;
  // Starts outside the value -1, so "not looked up" cannot be mistaken for "none".
  int blur_shader_ = -2;  // -2: not looked up yet
  // The emitters and streams the game holds, by the numbers it knows them by.
  std::map<int, rt::AudioEmitter> emitters_;
  int next_emitter_ = 1;
  // Has no counter beside it, unlike the surfaces and emitters.
  std::map<int, rt::AudioStream> streams_;
  rt::Uniform blur_lvl_, pixel_size_;
};

}  // namespace frame
