#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "runtime/core/Subsystem.h"
#include "runtime/gfx/Batch.h"
#include "runtime/gfx/FrameFence.h"
#include "runtime/gfx/Image.h"
#include "runtime/gfx/ProgramCache.h"
#include "runtime/gfx/Shader.h"
#include "runtime/gfx/Sprite.h"
#include "runtime/gfx/Surface.h"
#include "runtime/gfx/TextureAtlas.h"
#include "runtime/gfx/VertexBuffer.h"
#include "runtime/gfx/Window.h"

namespace rt {

class World;
class Instance;

inline constexpr std::uint32_t kWhite = 0xFFFFFF;
inline constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t rgb(int r, int g, int b) {
  return (std::uint32_t(r & 255) << 16) | (std::uint32_t(g & 255) << 8) | std::uint32_t(b & 255);
}

// A float uniform of one shader, looked up by name once.
struct Uniform {
  int shader = -1;
  int location = -1;
  bool valid() const { return shader >= 0 && location >= 0; }
};

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
};

enum class BlendMode { normal, additive };

// The renderer: draws the room through view 0 into the frame surface, presents that surface
// letterboxed into the window, and draws the GUI layer over it. It follows world.view()
// (camera, port = frame surface size, GUI size) every frame.
//
// Frame: draw_begin binds the frame surface with the camera; gui_begin presents it (when
// automatic presentation is on) and binds the window with the GUI layer's coordinates;
// present shows the window. Drawing calls are batched until the texture, shader, blending or
// target changes.
class Renderer : public Subsystem, public DefaultDrawer, public AnimationSource {
 public:
  // window must be open (ok()).
  Renderer(World& world, std::unique_ptr<Window> window);
  ~Renderer() override;

  // The renderer of a world; none when graphics were not installed.
  static Renderer* of(World& world);
  Window& window() { return *window_; }
  std::weak_ptr<const int> context() const { return window_->token(); }
  // Expires when the renderer starts going away (its sprites go with it then).
  std::weak_ptr<const int> alive() const { return alive_; }

  // --- drawing state ---
  void set_colour(std::uint32_t rgb) { colour_ = rgb & 0xFFFFFF; }
  std::uint32_t colour() const { return colour_; }
  void set_alpha(double alpha);
  double alpha() const { return alpha_; }
  void set_blend_enabled(bool on);
  bool blend_enabled() const { return blend_enabled_; }
  void set_blend_mode(BlendMode mode);
  BlendMode blend_mode() const { return blend_mode_; }

  // --- sprites (id = sprite_index); frame is image_index, wrapped ---
  SpriteTable& sprites() { return sprites_; }
  // A PNG from the data root ("UI/…", "sprites/…") as a new sprite: frames side by side,
  // origin at the frame's centre. -1 (and one log line) when it cannot be read.
  int load_sprite(const std::string& data_path, int frames = 1);
  // The same, decoded when it is first drawn or measured; -1 (and one log line) when there
  // is no such file.
  int load_sprite_later(const std::string& data_path, int frames = 1);
  // share: on a page of the atlas (a picture that lasts) rather than a texture of its own.
  int add_sprite(const Image& image, int frames = 1, bool share = true);
  void delete_sprite(int id);
  // An asset-list picture's pixels go until it is next drawn or measured (SpriteTable::release).
  void release_sprite(int id);
  void release_asset_sprites();  // all of them
  const Sprite* sprite(int id) { return sprites_.get(id); }
  // A frame's texture for vertex buffers: coordinates outside 0..1 repeat the whole picture.
  TextureRef sprite_texture(int id, double frame = 0);

  void draw_sprite(int spr, double frame, double x, double y);
  void draw_sprite_ext(int spr, double frame, double x, double y, double xscale, double yscale, double angle,
                       std::uint32_t rgb, double alpha);
  // The part (left, top, w, h) of a frame, its top-left corner at x, y.
  void draw_sprite_part(int spr, double frame, double left, double top, double w, double h, double x,
                        double y, double xscale = 1, double yscale = 1, std::uint32_t rgb = kWhite,
                        double alpha = -1);
  // The whole frame stretched over (x, y, w, h), ignoring the origin.
  void draw_sprite_stretched(int spr, double frame, double x, double y, double w, double h,
                             std::uint32_t rgb = kWhite, double alpha = -1);
  void draw_instance(const Instance& inst) override;

  // A w x h texture part with its origin (xorig, yorig) at (x, y), scaled and turned like a
  // sprite (text uses it).
  void draw_texture(const TextureRef& tex, double w, double h, double xorig, double yorig, double x, double y,
                    double xscale, double yscale, double angle, std::uint32_t rgb, double alpha);
  std::shared_ptr<Texture> make_texture(const Image& image);
  // A textured quad with any corners (top-left, top-right, bottom-right, bottom-left).
  void draw_quad(const TextureRef& tex, const std::array<double, 8>& corners, std::uint32_t rgb,
                 double alpha);

  // --- primitives, in the drawing colour and alpha ---
  void draw_rectangle(double x1, double y1, double x2, double y2, bool outline = false);
  void draw_line(double x1, double y1, double x2, double y2, double width = 1);
  void draw_circle(double x, double y, double radius, bool outline = false);
  void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3);
  // Clears the current target (surface, frame surface or window) to a colour and alpha.
  void clear(std::uint32_t rgb, double alpha = 1);

  // --- surfaces ---
  Surface create_surface(int width, int height);
  // Drawing goes to surface until reset_target(); targets nest. Coordinates are the
  // surface's pixels.
  void set_target(const Surface& surface);
  void reset_target();
  void draw_surface(const Surface& s, double x, double y);
  void draw_surface_ext(const Surface& s, double x, double y, double xscale, double yscale, double angle,
                        std::uint32_t rgb, double alpha);
  void draw_surface_stretched(const Surface& s, double x, double y, double w, double h,
                              std::uint32_t rgb = kWhite, double alpha = -1);
  // Pixel copy of src into dst at (x, y), no blending.
  void copy_surface(const Surface& dst, int x, int y, const Surface& src);
  // A new sprite of a part of a surface, origin given in its pixels.
  int sprite_from_surface(const Surface& s, int x, int y, int w, int h, double xorig, double yorig);

  // --- the frame surface (what the room is drawn into) ---
  const Surface& frame_surface() const { return frame_surface_; }
  void set_auto_present(bool on) { auto_present_ = on; }
  bool auto_present() const { return auto_present_; }
  // Where the frame surface shows in the window (window pixels): centred, its shape kept.
  Rect letterbox() const { return letterbox_; }
  // A point of the window (window units, as mouse events give them) on the GUI layer.
  std::array<double, 2> gui_of_window(double wx, double wy) const;

  // --- shaders ---
  // The program's id, or -1 (with one log line) when it does not compile. An empty vertex
  // source takes the built-in vertex stage.
  int add_shader(const std::string& name, const std::string& vertex_source,
                 const std::string& fragment_source);
  int load_shader(const std::string& name, const std::string& vertex_path, const std::string& fragment_path);
  // A shader of the data folder that is read and compiled when it is first looked up: a
  // screen that never uses it never pays for its compilation.
  void add_shader_files(const std::string& name, const std::string& vertex_path, const std::string& fragment_path);
  // Compiles a shader of add_shader_files on its first look-up; -1 when it does not compile.
  int find_shader(const std::string& name);
  void set_shader(int shader);
  void reset_shader() { set_shader(-1); }
  int current_shader() const { return shader_; }
  Uniform uniform(int shader, const std::string& name) const;
  void set_uniform(Uniform u, std::span<const float> values);
  void set_uniform(Uniform u, float a) { set_uniform(u, std::array<float, 1>{a}); }
  void set_uniform(Uniform u, float a, float b) { set_uniform(u, std::array<float, 2>{a, b}); }
  void set_uniform(Uniform u, float a, float b, float c, float d) {
    set_uniform(u, std::array<float, 4>{a, b, c, d});
  }

  // --- vertex buffers (20-byte vertices) ---
  VertexBuffer make_vertex_buffer(std::span<const std::byte> bytes);
  void draw_vertex_buffer(const VertexBuffer& vb, Primitive primitive, const TextureRef& tex);

  // --- reading pixels back ---
  Image read_surface(const Surface& s);
  // The window as last presented (GUI layer over the letterboxed frame).
  Image read_window() { return read_surface(window_surface_); }
  bool save_screenshot(const std::filesystem::path& file);

  // Drawn on top of the GUI layer just before the window is shown (message boxes).
  void add_overlay(std::function<void(Renderer&)> draw) { overlays_.push_back(std::move(draw)); }
  std::uint64_t presented_frames() const { return presented_; }
  // Shows the window as last presented with draw's GUI-layer drawing over it, outside the
  // frame loop (a modal prompt redraws itself with it).
  void present_modal(const std::function<void(Renderer&)>& draw);
  // Submits pending drawing now.
  void flush();
  // Waits until the GPU has drawn everything submitted (benchmarks time whole frames).
  void finish();
  std::uint64_t draw_calls() const { return batch_->draw_calls(); }

  // --- frame hooks ---
  // The frame step advances the instances by the sprites' strips.
  int sprite_frames(int sprite) override;
  bool animate_own(Instance& inst) override;
  void draw_begin(World& world) override;
  void gui_begin(World& world) override;
  void present(World& world) override;

 private:
  struct Target {
    unsigned fbo = 0;
    int width = 0, height = 0;
    Rect viewport;                 // pixels of the target
    std::array<float, 16> matrix;  // coordinates to clip space
  };
  void bind(const Target& t);
  Target surface_target(const Surface& s) const;
  void use_texture(const TextureRef& tex);
  void push_quad(const TextureRef& tex, const std::array<double, 8>& corners, std::uint32_t rgb,
                 double alpha);
  void push_triangle(const double* xy, std::uint32_t rgb, double alpha);
  void apply_program(const Shader& shader, const Target& t, const TextureRef& tex);
  const Shader& active_shader() const;
  void ensure_surface(Surface& s, int w, int h);
  void update_letterbox();
  void show_window();
  // A target's own colour from a clear, while nothing has been drawn into it since.
  struct Plain {
    std::uint32_t rgb = kBlack;
    double alpha = 1;
  };
  void note_drawn_into(unsigned fbo);
  // Clears the pixels a viewport of r gives the bound target (its rows counted from the
  // other end when upside_down), and no others.
  void clear_part(const Rect& r, bool upside_down, const Plain& colour);
  double resolve_alpha(double a) const { return a < 0 ? alpha_ : a; }

  World& world_;
  std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
  std::unique_ptr<Window> window_;
  ProgramCache program_cache_;
  std::unique_ptr<Shader> default_shader_;
  std::vector<std::unique_ptr<Shader>> shaders_;
  struct ShaderFiles {
    std::string name, vertex, fragment;
  };
  std::vector<ShaderFiles> shader_files_;  // not compiled yet
  TextureAtlas atlas_;
  SpriteTable sprites_;
  std::shared_ptr<Texture> white_;
  Surface frame_surface_;
  Surface window_surface_;
  std::unique_ptr<Batch> batch_;
  std::vector<Target> targets_;  // the base target first
  TextureRef batch_texture_;
  std::uint32_t colour_ = kWhite;
  double alpha_ = 1;
  bool blend_enabled_ = true;
  BlendMode blend_mode_ = BlendMode::normal;
  int shader_ = -1;
  bool auto_present_ = true;
  bool gui_pass_ = false;
  Rect letterbox_;
  // A picture that is one colour is shown by clearing rather than drawn as a texture: on a
  // software driver the first draw of a run builds the driver's programs, and a start whose
  // first frame is plain white then reaches the screen without them.
  std::optional<Plain> frame_plain_;   // the frame surface holds only this colour
  std::optional<Plain> window_plain_;  // the window surface: black, only this colour in the letterbox
  std::uint64_t presented_ = 0;
  std::vector<std::function<void(Renderer&)>> overlays_;
  FrameFence unshown_frames_;  // headless: nothing else paces the driver
};

// The renderer of a world; stops the run with a clear message when graphics were never
// installed (a test that draws needs HarnessOptions::graphics).
Renderer& renderer(World& world);

// Opens the window and installs the renderer as the world's default drawer; none (and one
// log line) when no OpenGL 3.3 window can be opened.
Renderer* install_renderer(World& world, const WindowOptions& options);

}  // namespace rt
