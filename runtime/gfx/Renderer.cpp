/*
 * Gathers quads and triangles into one batch and hands it to GL when the texture, blending,
 * shader, a uniform or the target changes. The batch is drawn with whatever state holds at
 * flush(), so code that changes such state flushes first. The last entry of targets_ is where
 * drawing goes, and code that binds another framebuffer binds that entry again afterwards. A frame
 * runs from draw_begin(), into the frame surface, through gui_begin(), which fits it into the
 * window surface, to present(), which shows it. frame_plain_ and window_plain_ note when those
 * surfaces hold one plain colour, so that copies can become clears.
 */
#include "runtime/gfx/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

#include "runtime/core/Instance.h"
#include "runtime/core/World.h"
#include "runtime/gfx/Gl.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/StoragePaths.h"

namespace rt {

namespace {

// Lets code that holds only the World find the renderer; it stays null until the constructor of
// Renderer fills it in.
struct RendererSlot {
  Renderer* renderer = nullptr;
};

// Row 0 of every target is its top: y = top maps to clip -1, which GL stores first.
std::array<float, 16> ortho(double left, double top, double right, double bottom) {
  // Stored by columns, so 12 and 13 hold the shift. With left 0 and right 200, x = 50 gives 50 *
  // 0.01 - 1 = -0.5; with top 0 and bottom 100, y = 0 gives -1 and y = 100 gives 1.
  std::array<float, 16> m{};
  m[0] = static_cast<float>(2.0 / (right - left));
  m[5] = static_cast<float>(2.0 / (bottom - top));
  m[10] = -1;
  m[12] = static_cast<float>(-(right + left) / (right - left));
  m[13] = static_cast<float>(-(bottom + top) / (bottom - top));
  m[15] = 1;
  return m;
}

// The added half rounds to the nearest byte: 0.5 gives 128, and 1.0 gives 255.5, which is cut to
// 255.
std::uint8_t to_byte(double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); }

// Never below 1, so a view of size 0.4 still gets a surface that can be made.
int round_size(double v) { return std::max(1, static_cast<int>(std::lround(v))); }

// The whole pixels GL gives a viewport of r.
struct Pixels {
  int x, y, w, h;
};
// bind() and clear_part() both round through here, so a rectangle cleared in place of a drawn
// picture covers the same pixels as the viewport would.
Pixels pixels_of(const Rect& r) {
  return {static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
          std::max(1, static_cast<int>(std::lround(r.w))), std::max(1, static_cast<int>(std::lround(r.h)))};
}

// Red is in the high byte: 0xFF8000 clears to 1, 0.502, 0. A GL clear ignores the viewport and
// fills the whole framebuffer unless the scissor test is on.
void clear_bound(std::uint32_t rgb, double alpha) {
  const auto& g = gl::api();
  g.ClearColor(((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f,
               static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
  g.Clear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Renderer* Renderer::of(World& world) { return world.state<RendererSlot>().renderer; }

// Ends the process when there is no renderer; code that can do without graphics asks
// Renderer::of() and tests for null.
Renderer& renderer(World& world) {
  Renderer* r = Renderer::of(world);
  if (!r) {
    std::fputs("hillhop: drawing without graphics installed (tests: HarnessOptions::graphics)\n", stderr);
    std::abort();
  }
  return *r;
}

// The window is opened before anything is installed, so a failure leaves the world with no
// renderer, and the caller gets null.
Renderer* install_renderer(World& world, const WindowOptions& options) {
  auto window = std::make_unique<Window>(options);
  if (!window->ok()) {
    world.log().line("graphics: " + window->error());
    return nullptr;
  }
  Renderer& r = world.install<Renderer>(world, std::move(window));
  world.set_default_drawer(&r);
  world.set_animation_source(&r);
  return &r;
}

// atlas_, sprites_ and unshown_frames_ are built from window_, so the class has to declare window_
// before them.
Renderer::Renderer(World& world, std::unique_ptr<Window> window)
    : world_(world),
      window_(std::move(window)),
      program_cache_(world.state<ProgramCacheFolder>().folder),
      atlas_(window_->token()),
      sprites_(window_->token()),
      unshown_frames_(window_->token()) {
  sprites_.set_atlas(&atlas_);
  // Quads still waiting may refer to an atlas page, so they are drawn before the atlas grows.
  atlas_.set_before_grow([this] { flush(); });
  world_.state<RendererSlot>().renderer = this;
  sprites_.set_error_log(
      [this](const std::string& file) { world_.log().line("sprite: cannot read " + file); });
  std::string error;
  default_shader_ = Shader::compile(context(), "default", Shader::default_vertex_source(),
                                    Shader::default_fragment_source(), error, &program_cache_);
  if (!default_shader_) world_.log().line("renderer: built-in shader: " + error);
  // Shapes without a picture are drawn with this single white texel, so they take the same program
  // and batch as sprites.
  const std::uint8_t white[4] = {255, 255, 255, 255};
  white_ = std::make_shared<Texture>(context(), 1, 1, white, Texture::Wrap::repeat);
  batch_ = std::make_unique<Batch>(context());
  const View& v = world_.view();
  // Both surfaces are made before the first target is pushed; the flush() inside ensure_surface()
  // never looks at targets_ here, because the batch is still empty. The frame surface comes first,
  // as update_letterbox() divides by its size.
  ensure_surface(frame_surface_, round_size(v.port_w), round_size(v.port_h));
  update_letterbox();
  targets_.push_back(surface_target(frame_surface_));
  targets_.back().matrix = ortho(v.camera_x, v.camera_y, v.camera_x + v.camera_w, v.camera_y + v.camera_h);
  bind(targets_.back());
}

// Subsystems go last when a world ends, after its state structs: nothing of the world is
// touched here.
Renderer::~Renderer() { alive_.reset(); }

// --- state ---

void Renderer::set_alpha(double alpha) { alpha_ = std::clamp(alpha, 0.0, 1.0); }

// Setting the value it already has returns before the flush, so repeated calls do not split the
// batch.
void Renderer::set_blend_enabled(bool on) {
  if (on == blend_enabled_) return;
  flush();
  blend_enabled_ = on;
}

void Renderer::set_blend_mode(BlendMode mode) {
  if (mode == blend_mode_) return;
  flush();
  blend_mode_ = mode;
}

// --- targets ---

Renderer::Target Renderer::surface_target(const Surface& s) const {
  // One unit is one pixel here: on a 64 x 32 surface the point (64, 32) is the bottom right
  // corner. Callers that want camera or GUI units replace the matrix.
  Target t;
  t.fbo = s.framebuffer();
  t.width = s.width();
  t.height = s.height();
  t.viewport = {0, 0, double(t.width), double(t.height)};
  t.matrix = ortho(0, 0, t.width, t.height);
  return t;
}

// Sets just the framebuffer and the viewport. The matrix is read from the target at flush time, so
// it can be replaced in targets_.back() without binding again, as long as nothing is waiting in
// the batch.
void Renderer::bind(const Target& t) {
  const auto& g = gl::api();
  g.BindFramebuffer(GL_FRAMEBUFFER, t.fbo);
  const Pixels p = pixels_of(t.viewport);
  g.Viewport(p.x, p.y, p.w, p.h);
}

// A surface of another size is made anew and its contents are lost. Its plain colour is forgotten
// while the old framebuffer number can still be compared. Callers build and bind their target
// after this, since an older Target would name the old framebuffer.
void Renderer::ensure_surface(Surface& s, int w, int h) {
  if (s.valid() && s.width() == w && s.height() == h) return;
  flush();
  note_drawn_into(s.framebuffer());
  s = Surface(context(), w, h);
}

// Drawing ends the claim that a surface holds one colour; if the claim stayed, the next copy would
// be a clear and the drawing would not be seen. Framebuffer 0 is the window itself, for which no
// colour is noted.
void Renderer::note_drawn_into(unsigned fbo) {
  if (fbo == 0) return;
  if (fbo == frame_surface_.framebuffer()) frame_plain_.reset();
  if (fbo == window_surface_.framebuffer()) window_plain_.reset();
}

// r counts from the top, while the scissor counts stored rows. For a target stored bottom first
// the box is turned over: with height 600, y = 50 and h = 400 it starts at row 600 - 50 - 400 =
// 150. The scissor test is switched off again, or later drawing would be cut to this box.
void Renderer::clear_part(const Rect& r, bool upside_down, const Plain& colour) {
  flush();
  const auto& g = gl::api();
  Pixels p = pixels_of(r);
  if (upside_down) p.y = targets_.back().height - p.y - p.h;
  g.Scissor(p.x, p.y, p.w, p.h);
  g.Enable(GL_SCISSOR_TEST);
  clear_bound(colour.rgb, colour.alpha);
  g.Disable(GL_SCISSOR_TEST);
  note_drawn_into(targets_.back().fbo);
}

Surface Renderer::create_surface(int width, int height) {
  flush();
  Surface s(context(), width, height);
  if (!s.valid())
    world_.log().line("surface_create: cannot make a surface of " + std::to_string(width) + " x " +
                      std::to_string(height));
  bind(targets_.back());
  return s;
}

// An invalid surface pushes nothing, so a reset_target() that follows it would pop an earlier
// target.
void Renderer::set_target(const Surface& surface) {
  if (!surface.valid()) return;
  flush();
  targets_.push_back(surface_target(surface));
  bind(targets_.back());
}

// The lowest target is never popped, because flush() and bind() need a last entry.
void Renderer::reset_target() {
  flush();
  if (targets_.size() > 1) targets_.pop_back();
  bind(targets_.back());
}

// --- batching ---

const Shader& Renderer::active_shader() const {
  // No shader chosen, an index out of range and an empty slot all lead to the built-in shader.
  if (shader_ >= 0 && shader_ < static_cast<int>(shaders_.size()) && shaders_[shader_])
    return *shaders_[shader_];
  return *default_shader_;
}

// Sets program, uniforms, texture and blending afresh for each draw, so it does not matter which
// program set_uniform() left in use. A negative location means that the shader does not use that
// uniform.
void Renderer::apply_program(const Shader& shader, const Target& t, const TextureRef& tex) {
  const auto& g = gl::api();
  g.UseProgram(shader.program());
  if (shader.matrix_location() >= 0)
    g.UniformMatrix4fv(shader.matrix_location(), 1, GL_FALSE, t.matrix.data());
  if (shader.texrect_location() >= 0) {
    const float r[4] = {tex.u0, tex.v0, tex.u1, tex.v1};
    g.Uniform4fv(shader.texrect_location(), 1, r);
  }
  g.ActiveTexture(GL_TEXTURE0);
  g.BindTexture(GL_TEXTURE_2D, (tex.texture ? tex.texture : white_)->id());
  if (!blend_enabled_) {
    g.Disable(GL_BLEND);
  } else {
    g.Enable(GL_BLEND);
    // Additive drawing leaves the target's alpha alone. Normal drawing has its own factors for
    // alpha so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, where the colour
    // factors would give 0.5.
    if (blend_mode_ == BlendMode::additive)
      g.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
      g.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

// Costs next to nothing when the batch is empty, so callers need not test first. It draws with
// batch_texture_, which is why use_texture() flushes before it replaces that.
void Renderer::flush() {
  if (!batch_ || batch_->empty() || !default_shader_) return;
  note_drawn_into(targets_.back().fbo);
  apply_program(active_shader(), targets_.back(), batch_texture_);
  batch_->submit();
}

void Renderer::finish() {
  flush();
  gl::api().Finish();
}

// No texture counts as the white one, so shapes in a row share a batch. Two frames on one atlas
// page can also share it, unless the active shader reads the texture rectangle: that is a uniform,
// with one value for a whole batch.
void Renderer::use_texture(const TextureRef& tex) {
  const Texture* want = tex.texture ? tex.texture.get() : white_.get();
  const Texture* have = batch_texture_.texture ? batch_texture_.texture.get() : white_.get();
  bool same = want == have;
  if (same && active_shader().texrect_location() >= 0)
    same = tex.u0 == batch_texture_.u0 && tex.v0 == batch_texture_.v0 && tex.u1 == batch_texture_.u1 &&
           tex.v1 == batch_texture_.v1;
  if (!same) flush();
  batch_texture_ = tex;
}

// Corners go round from top left: top right, bottom right, bottom left. They become the triangles
// 0-1-2 and 0-2-3. use_texture() has to come before grow(), since it may submit the batch. The
// alpha is used as given, so callers that want resolve_alpha() apply it themselves.
void Renderer::push_quad(const TextureRef& tex, const std::array<double, 8>& c, std::uint32_t rgb,
                         double alpha) {
  use_texture(tex);
  const std::uint8_t r = (rgb >> 16) & 255, g = (rgb >> 8) & 255, b = rgb & 255, a = to_byte(alpha);
  const float uv[8] = {tex.u0, tex.v0, tex.u1, tex.v0, tex.u1, tex.v1, tex.u0, tex.v1};
  static constexpr int order[6] = {0, 1, 2, 0, 2, 3};
  Vertex* v = batch_->grow(6);
  for (int i = 0; i < 6; ++i) {
    const int k = order[i];
    v[i] = {float(c[2 * k]), float(c[2 * k + 1]), r, g, b, a, uv[2 * k], uv[2 * k + 1]};
  }
}

// Takes the white texture, so its texture coordinates can all be 0 and it can share a batch with
// untextured quads.
void Renderer::push_triangle(const double* xy, std::uint32_t rgb, double alpha) {
  use_texture({});
  const std::uint8_t r = (rgb >> 16) & 255, g = (rgb >> 8) & 255, b = rgb & 255, a = to_byte(alpha);
  Vertex* v = batch_->grow(3);
  for (int i = 0; i < 3; ++i) v[i] = {float(xy[2 * i]), float(xy[2 * i + 1]), r, g, b, a, 0, 0};
}

// --- sprites ---

int Renderer::add_sprite(const Image& image, int frames, bool share) {
  // The batch is drawn before make_sprite() may touch an atlas page, and the target is bound again
  // in case making the texture changed the binding.
  flush();
  int id = sprites_.add(make_sprite(context(), image, frames, share ? &atlas_ : nullptr));
  bind(targets_.back());
  return id;
}

int Renderer::load_sprite(const std::string& data_path, int frames) {
  auto file = world_.state<StoragePaths>().data_file(data_path);
  if (!file) {
    world_.log().line("sprite_add: path outside the data folder: " + data_path);
    return -1;
  }
  // Streaming from the file is tried first; the whole picture is decoded into memory only when
  // that gives nothing.
  if (auto streamed = stream_sprite(context(), *file, frames)) {
    flush();
    const int id = sprites_.add(std::move(*streamed));
    bind(targets_.back());
    return id;
  }
  auto image = load_png(*file);
  if (!image) {
    world_.log().line("sprite_add: cannot read " + data_path);
    return -1;
  }
  // A picture loaded at run time is freed at the next screen change, so it gets a texture of
  // its own: on a shared page its space would come back only once the whole page went, and a
  // page that also holds one lasting picture would stay for good.
  return add_sprite(*image, frames, false);
}

// Only checks that the file is there and notes its path, so the id comes back without any
// decoding. A file that exists but is no picture still gets an id here.
int Renderer::load_sprite_later(const std::string& data_path, int frames) {
  auto file = world_.state<StoragePaths>().data_file(data_path);
  if (!file) {
    world_.log().line("sprite_add: path outside the data folder: " + data_path);
    return -1;
  }
  if (std::error_code ec; !std::filesystem::is_regular_file(*file, ec)) {
    world_.log().line("sprite_add: cannot read " + data_path);
    return -1;
  }
  Sprite s;
  s.frames = frames;
  s.pending_file = *file;
  return sprites_.add(std::move(s));
}

void Renderer::release_sprite(int id) {
  flush();  // a pending batch may still use its texture
  sprites_.release(id);
}

// Flushed first for the same reason as in release_sprite().
void Renderer::release_asset_sprites() {
  flush();
  sprites_.release_all();
}

void Renderer::delete_sprite(int id) {
  flush();  // a pending batch may still use its texture
  sprites_.remove(id);
}

// For callers that need the texture to repeat. An unknown id or a sprite without a picture gives
// an empty reference, which draws as plain white.
TextureRef Renderer::sprite_texture(int id, double frame) {
  Sprite* s = sprites_.get_mutable(id);
  if (!s || !s->has_picture()) return {};
  if (!s->shares_texture) return s->frame(frame);
  // Repeating needs a texture of the picture alone: copy it out of its atlas page once.
  if (!s->own_texture) {
    flush();
    const auto& g = gl::api();
    // The frames lie side by side and are copied as one strip: four frames of 32 x 16 give 128 x
    // 16. In the copy the strip starts at 0, 0, which is what frame_in() is told below.
    const int w = s->width * s->frames, h = s->height;
    Image img(w, h);
    GLuint fbo = 0;
    g.GenFramebuffers(1, &fbo);
    g.BindFramebuffer(GL_FRAMEBUFFER, fbo);
    g.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, s->texture->id(), 0);
    g.PixelStorei(GL_PACK_ALIGNMENT, 1);
    g.ReadPixels(s->atlas_x, s->atlas_y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
    g.DeleteFramebuffers(1, &fbo);
    bind(targets_.back());
    s->own_texture = std::make_shared<Texture>(context(), w, h, img.rgba.data(), Texture::Wrap::repeat);
  }
  return s->frame_in(s->own_texture, 0, 0, frame);
}

// Applies resolve_alpha(), unlike draw_sprite_ext() and draw_surface_ext(), which pass their alpha
// straight on.
void Renderer::draw_quad(const TextureRef& tex, const std::array<double, 8>& corners, std::uint32_t rgb,
                         double alpha) {
  push_quad(tex, corners, rgb, resolve_alpha(alpha));
}

namespace {
// Corners of a w x h picture whose origin (ox, oy) is put at (x, y), scaled, then turned
// counter-clockwise on screen by angle degrees.
std::array<double, 8> placed_corners(double x, double y, double w, double h, double ox, double oy, double xs,
                                     double ys, double angle) {
  // Scaling comes before turning, so a negative scale mirrors about the origin. y grows downwards,
  // hence the signs: at 90 degrees a corner 10 to the right of the origin lands at x + 0, y - 10,
  // straight above it.
  const double rad = angle * std::numbers::pi / 180.0;
  const double c = std::cos(rad), s = std::sin(rad);
  const double lx[4] = {-ox, w - ox, w - ox, -ox};
  const double ly[4] = {-oy, -oy, h - oy, h - oy};
  std::array<double, 8> out;
  for (int i = 0; i < 4; ++i) {
    const double px = lx[i] * xs, py = ly[i] * ys;
    out[2 * i] = x + px * c + py * s;
    out[2 * i + 1] = y - px * s + py * c;
  }
  return out;
}

std::array<double, 8> box_corners(double x1, double y1, double x2, double y2) {
  return {x1, y1, x2, y1, x2, y2, x1, y2};
}
}  // namespace

void Renderer::draw_texture(const TextureRef& tex, double w, double h, double xorig, double yorig, double x,
                            double y, double xscale, double yscale, double angle, std::uint32_t rgb,
                            double alpha) {
  push_quad(tex, placed_corners(x, y, w, h, xorig, yorig, xscale, yscale, angle), rgb, resolve_alpha(alpha));
}

// An empty image gives null, and a reference without a texture is drawn with the white one.
std::shared_ptr<Texture> Renderer::make_texture(const Image& image) {
  if (image.empty()) return nullptr;
  return std::make_shared<Texture>(context(), image.width, image.height, image.rgba.data(),
                                   Texture::Wrap::clamp);
}

void Renderer::draw_sprite(int spr, double frame, double x, double y) {
  draw_sprite_ext(spr, frame, x, y, 1, 1, 0, kWhite, alpha_);
}

void Renderer::draw_sprite_ext(int spr, double frame, double x, double y, double xscale, double yscale,
                               double angle, std::uint32_t rgb, double alpha) {
  const Sprite* s = sprites_.get(spr);
  if (!s || !s->has_picture()) return;
  push_quad(s->frame(frame),
            placed_corners(x, y, s->width, s->height, s->xorig, s->yorig, xscale, yscale, angle), rgb, alpha);
}

void Renderer::draw_sprite_part(int spr, double frame, double left, double top, double w, double h, double x,
                                double y, double xscale, double yscale, std::uint32_t rgb, double alpha) {
  const Sprite* s = sprites_.get(spr);
  if (!s || !s->has_picture()) return;
  // The part is cut to the picture, or it would show the next frame or whatever lies beside it on
  // an atlas page.
  const double l = std::clamp(left, 0.0, double(s->width)), t = std::clamp(top, 0.0, double(s->height));
  const double r = std::clamp(left + w, 0.0, double(s->width)),
               b = std::clamp(top + h, 0.0, double(s->height));
  if (r <= l || b <= t) return;
  TextureRef tex = s->frame(frame);
  const float du = (tex.u1 - tex.u0) / float(s->width), dv = (tex.v1 - tex.v0) / float(s->height);
  TextureRef part = tex;
  part.u0 = tex.u0 + float(l) * du;
  part.u1 = tex.u0 + float(r) * du;
  part.v0 = tex.v0 + float(t) * dv;
  part.v1 = tex.v0 + float(b) * dv;
  // What was cut off at the left or top moves the start, so the rest stays in place. With left =
  // -8, w = 20, x = 100 and scale 2, columns 0 to 12 remain and are drawn from 116 to 140.
  const double dx = x + (l - left) * xscale, dy = y + (t - top) * yscale;
  push_quad(part, box_corners(dx, dy, dx + (r - l) * xscale, dy + (b - t) * yscale), rgb,
            resolve_alpha(alpha));
}

void Renderer::draw_sprite_stretched(int spr, double frame, double x, double y, double w, double h,
                                     std::uint32_t rgb, double alpha) {
  const Sprite* s = sprites_.get(spr);
  if (!s || !s->has_picture()) return;
  push_quad(s->frame(frame), box_corners(x, y, x + w, y + h), rgb, resolve_alpha(alpha));
}

void Renderer::draw_instance(const Instance& inst) {
  const Sprite* s = sprites_.get(inst.sprite_index);
  if (!s) return;
  // Asked before has_picture(), so a sprite with a behaviour can draw itself without having a
  // picture.
  if (s->behaviour) {
    s->behaviour->draw(*this, inst);
    return;
  }
  draw_sprite_ext(inst.sprite_index, inst.image_index, inst.x, inst.y, inst.image_xscale, inst.image_yscale,
                  inst.image_angle, inst.image_blend, inst.image_alpha);
}

// --- primitives ---

void Renderer::draw_rectangle(double x1, double y1, double x2, double y2, bool outline) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (!outline) {
    push_quad({}, box_corners(x1, y1, x2, y2), colour_, alpha_);
    return;
  }
  // The four strips are one unit thick and do not overlap at the corners, so a half transparent
  // outline has no darker spots there. From (0, 0) to (10, 6) the top covers y 0 to 1, the bottom
  // 5 to 6 and the sides 1 to 5.
  push_quad({}, box_corners(x1, y1, x2, y1 + 1), colour_, alpha_);
  push_quad({}, box_corners(x1, y2 - 1, x2, y2), colour_, alpha_);
  push_quad({}, box_corners(x1, y1 + 1, x1 + 1, y2 - 1), colour_, alpha_);
  push_quad({}, box_corners(x2 - 1, y1 + 1, x2, y2 - 1), colour_, alpha_);
}

void Renderer::draw_line(double x1, double y1, double x2, double y2, double width) {
  const double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
  if (len <= 0) return;
  // n is half the width, at right angles to the line: from (0, 0) to (10, 0) with width 2 it is
  // (0, 1), so the quad covers y from -1 to 1. The length divides here, so a line of no length has
  // been turned away above.
  const double nx = -dy / len * width / 2, ny = dx / len * width / 2;
  push_quad({}, {x1 + nx, y1 + ny, x2 + nx, y2 + ny, x2 - nx, y2 - ny, x1 - nx, y1 - ny}, colour_, alpha_);
}

void Renderer::draw_circle(double x, double y, double radius, bool outline) {
  if (radius <= 0) return;
  // Larger circles get more pieces within limits: radius 10 gives 16, radius 100 gives 50 and
  // radius 400 gives 96.
  const int segments = std::clamp(static_cast<int>(radius / 2), 16, 96);
  const double step = 2 * std::numbers::pi / segments;
  for (int i = 0; i < segments; ++i) {
    const double a0 = i * step, a1 = (i + 1) * step;
    const double ox0 = std::cos(a0), oy0 = std::sin(a0), ox1 = std::cos(a1), oy1 = std::sin(a1);
    if (outline) {
      // The ring is one unit wide with the radius in its middle.
      const double r0 = radius - 0.5, r1 = radius + 0.5;
      push_quad({},
                {x + ox0 * r0, y + oy0 * r0, x + ox0 * r1, y + oy0 * r1, x + ox1 * r1, y + oy1 * r1,
                 x + ox1 * r0, y + oy1 * r0},
                colour_, alpha_);
    } else {
      const double tri[6] = {x, y, x + ox0 * radius, y + oy0 * radius, x + ox1 * radius, y + oy1 * radius};
      push_triangle(tri, colour_, alpha_);
    }
  }
}

void Renderer::draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3) {
  const double tri[6] = {x1, y1, x2, y2, x3, y3};
  push_triangle(tri, colour_, alpha_);
}

// Fills the whole target, even outside its viewport. The colour is noted after note_drawn_into(),
// which would wipe it, and only for the frame surface; gui_begin() notes the window surface's
// colour itself.
void Renderer::clear(std::uint32_t rgb, double alpha) {
  flush();
  clear_bound(rgb, alpha);
  const unsigned fbo = targets_.back().fbo;
  note_drawn_into(fbo);
  if (fbo != 0 && fbo == frame_surface_.framebuffer()) frame_plain_ = Plain{rgb, std::clamp(alpha, 0.0, 1.0)};
}

// --- surfaces ---

void Renderer::draw_surface(const Surface& s, double x, double y) {
  draw_surface_ext(s, x, y, 1, 1, 0, kWhite, alpha_);
}

void Renderer::draw_surface_ext(const Surface& s, double x, double y, double xscale, double yscale,
                                double angle, std::uint32_t rgb, double alpha) {
  if (!s.valid()) return;
  push_quad(s.ref(), placed_corners(x, y, s.width(), s.height(), 0, 0, xscale, yscale, angle), rgb, alpha);
}

void Renderer::draw_surface_stretched(const Surface& s, double x, double y, double w, double h,
                                      std::uint32_t rgb, double alpha) {
  if (!s.valid()) return;
  push_quad(s.ref(), box_corners(x, y, x + w, y + h), rgb, resolve_alpha(alpha));
}

// Copies pixels one to one, alpha included, without shader or blending. The flush comes first
// because waiting quads may belong to either surface. Read and draw framebuffers are bound apart
// here, and bind() sets both back at once.
void Renderer::copy_surface(const Surface& dst, int x, int y, const Surface& src) {
  if (!dst.valid() || !src.valid()) return;
  flush();
  const auto& g = gl::api();
  note_drawn_into(dst.framebuffer());
  g.BindFramebuffer(GL_READ_FRAMEBUFFER, src.framebuffer());
  g.BindFramebuffer(GL_DRAW_FRAMEBUFFER, dst.framebuffer());
  g.BlitFramebuffer(0, 0, src.width(), src.height(), x, y, x + src.width(), y + src.height(),
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  bind(targets_.back());
}

int Renderer::sprite_from_surface(const Surface& s, int x, int y, int w, int h, double xorig, double yorig) {
  if (!s.valid()) return -1;
  // The whole surface is read back, however small the part, and that makes the program wait for
  // GL; it is not for use in every frame.
  Image part = read_surface(s).crop(x, y, w, h);
  if (part.empty()) return -1;
  int id = add_sprite(part, 1);
  if (Sprite* sp = sprites_.get_mutable(id)) {
    sp->xorig = xorig;
    sp->yorig = yorig;
  }
  return id;
}

Image Renderer::read_surface(const Surface& s) {
  if (!s.valid()) return {};
  // Quads still in the batch may be meant for this surface and have to be in it before it is read.
  flush();
  const auto& g = gl::api();
  Image img(s.width(), s.height());
  g.BindFramebuffer(GL_FRAMEBUFFER, s.framebuffer());
  g.PixelStorei(GL_PACK_ALIGNMENT, 1);
  // Rows come back in stored order, which is top first here (see ortho).
  g.ReadPixels(0, 0, s.width(), s.height(), GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
  bind(targets_.back());
  return img;
}

bool Renderer::save_screenshot(const std::filesystem::path& file) {
  Image img = read_window();
  // The window is opaque; what the alpha channel holds there is of no use in a picture.
  for (std::size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
  if (save_png(file, img)) return true;
  world_.log().line("screenshot: cannot write " + file.string());
  return false;
}

// Goes from window units to drawable pixels, then to a share of the letterbox, then to GUI units.
// With a window of 800 x 600, a drawable of 1600 x 1200, a letterbox of 1600 x 900 at y 150 and a
// GUI of 320 x 180, the point (400, 300) is pixel (800, 600) and gives (160, 90). Points on the
// bars give results outside the GUI.
std::array<double, 2> Renderer::gui_of_window(double wx, double wy) const {
  Size ws = window_->size(), ds = window_->drawable_size();
  const double sx = ws.w > 0 ? double(ds.w) / ws.w : 1, sy = ws.h > 0 ? double(ds.h) / ws.h : 1;
  const View& v = world_.view();
  const Rect lb = letterbox_;
  if (lb.w <= 0 || lb.h <= 0) return {wx, wy};
  return {(wx * sx - lb.x) / lb.w * v.gui_w, (wy * sy - lb.y) / lb.h * v.gui_h};
}

// --- shaders ---

int Renderer::add_shader(const std::string& name, const std::string& vertex_source,
                         const std::string& fragment_source) {
  flush();
  std::string error;
  auto shader = Shader::compile(context(), name,
                                vertex_source.empty() ? Shader::default_vertex_source() : vertex_source,
                                fragment_source, error, &program_cache_);
  // On failure nothing has been replaced yet, so an earlier shader of this name stays in use.
  if (!shader) {
    world_.log().line("shader " + name + ": " + error);
    return -1;
  }
  // A later shader of the same name replaces both a compiled one and one not compiled yet.
  std::erase_if(shader_files_, [&](const ShaderFiles& f) { return f.name == name; });
  // Has to follow the erase above: find_shader() would otherwise load the listed files and come
  // back into this function. A replaced shader keeps its index, but a Uniform fetched from the old
  // one holds a location of the old program and must be fetched again.
  int existing = find_shader(name);
  if (existing >= 0) {
    shaders_[existing] = std::move(shader);
    return existing;
  }
  shaders_.push_back(std::move(shader));
  return static_cast<int>(shaders_.size()) - 1;
}

int Renderer::load_shader(const std::string& name, const std::string& vertex_path,
                          const std::string& fragment_path) {
  const auto& paths = world_.state<StoragePaths>();
  auto read = [&](const std::string& rel) -> std::optional<std::string> {
    auto file = paths.data_file(rel);
    return file ? read_text_file(*file) : std::nullopt;
  };
  // An empty path passes on an empty source, which add_shader() turns into the built-in vertex
  // shader.
  std::optional<std::string> vs = vertex_path.empty() ? std::optional<std::string>("") : read(vertex_path);
  std::optional<std::string> fs = read(fragment_path);
  if (!vs || !fs) {
    world_.log().line("shader " + name + ": cannot read " + (!vs ? vertex_path : fragment_path));
    return -1;
  }
  return add_shader(name, *vs, *fs);
}

// Only notes the paths; the files are read and compiled when find_shader() is first asked for the
// name.
void Renderer::add_shader_files(const std::string& name, const std::string& vertex_path,
                                const std::string& fragment_path) {
  shader_files_.push_back({name, vertex_path, fragment_path});
}

// Compiled shaders are searched first, then the noted files, so a first look-up in mid-frame may
// compile, which also flushes the batch.
int Renderer::find_shader(const std::string& name) {
  for (std::size_t i = 0; i < shaders_.size(); ++i)
    if (shaders_[i] && shaders_[i]->name() == name) return static_cast<int>(i);
  auto files = std::find_if(shader_files_.begin(), shader_files_.end(),
                            [&](const ShaderFiles& f) { return f.name == name; });
  if (files == shader_files_.end()) return -1;
  // Taken off the list first: a shader that fails is logged once, not at every look-up.
  const ShaderFiles f = *files;
  shader_files_.erase(files);
  return load_shader(f.name, f.vertex, f.fragment);
}

void Renderer::set_shader(int shader) {
  // An index past the end selects the built-in shader.
  if (shader >= static_cast<int>(shaders_.size())) shader = -1;
  if (shader == shader_) return;
  flush();
  shader_ = shader;
}

Uniform Renderer::uniform(int shader, const std::string& name) const {
  if (shader < 0 || shader >= static_cast<int>(shaders_.size()) || !shaders_[shader]) return {};
  return {shader, shaders_[shader]->uniform_location(name)};
}

void Renderer::set_uniform(Uniform u, std::span<const float> values) {
  if (!u.valid() || u.shader >= static_cast<int>(shaders_.size()) || values.empty()) return;
  // Uniform values belong to the program, so quads already waiting must be drawn with the old
  // ones. GL writes to the program in use, hence UseProgram() here; the next draw selects its own
  // again.
  flush();
  const auto& g = gl::api();
  g.UseProgram(shaders_[u.shader]->program());
  switch (values.size()) {
    case 1:
      g.Uniform1fv(u.location, 1, values.data());
      break;
    case 2:
      g.Uniform2fv(u.location, 1, values.data());
      break;
    case 3:
      g.Uniform3fv(u.location, 1, values.data());
      break;
    // With four values or more, the first four are used.
    default:
      g.Uniform4fv(u.location, 1, values.data());
      break;
  }
}

// --- vertex buffers ---

VertexBuffer Renderer::make_vertex_buffer(std::span<const std::byte> bytes) {
  flush();
  if (bytes.size() % sizeof(Vertex) != 0)
    world_.log().line("vertex_create_buffer: " + std::to_string(bytes.size()) +
                      " bytes is not a whole number of vertices; the rest is dropped");
  return VertexBuffer(context(), bytes);
}

// Drawn at once and not through the batch, so the quads queued before it are flushed to keep the
// drawing order. It obeys the same shader, blending and target matrix as they do.
void Renderer::draw_vertex_buffer(const VertexBuffer& vb, Primitive primitive, const TextureRef& tex) {
  if (!vb.valid() || !default_shader_) return;
  flush();
  note_drawn_into(targets_.back().fbo);
  apply_program(active_shader(), targets_.back(), tex);
  const auto& g = gl::api();
  g.BindVertexArray(vb.vertex_array());
  g.DrawArrays(primitive == Primitive::triangle_strip ? GL_TRIANGLE_STRIP : GL_TRIANGLES, 0,
               vb.vertex_count());
  // Unbound so that later buffer calls do not alter this array's set-up.
  g.BindVertexArray(0);
}

// --- the frame ---

void Renderer::update_letterbox() {
  Size d = window_->drawable_size();
  // A drawable of size 0 is taken as 1, which keeps the scale below above zero.
  ensure_surface(window_surface_, std::max(1, d.w), std::max(1, d.h));
  const double W = window_surface_.width(), H = window_surface_.height();
  const double fw = frame_surface_.width(), fh = frame_surface_.height();
  // The smaller ratio lets the whole frame fit: a 320 x 180 frame in 1600 x 1200 gets min(5, 6.67)
  // = 5, so it covers 1600 x 900, with bars of 150 above and below.
  const double scale = std::min(W / fw, H / fh);
  letterbox_ = {(W - fw * scale) / 2, (H - fh * scale) / 2, fw * scale, fh * scale};
}

// Shows a picture outside the usual frame. The target stack is set aside and put back, so the
// caller goes on drawing where it was. Nothing is cleared: draw() paints over what the window
// surface holds. Overlays are not run and presented_ does not count it.
void Renderer::present_modal(const std::function<void(Renderer&)>& draw) {
  flush();
  update_letterbox();
  const View& v = world_.view();
  std::vector<Target> saved = std::move(targets_);
  targets_.clear();
  Target t = surface_target(window_surface_);
  t.viewport = letterbox_;
  t.matrix = ortho(0, 0, v.gui_w, v.gui_h);
  targets_.push_back(t);
  bind(t);
  draw(*this);
  flush();
  show_window();
  targets_ = std::move(saved);
  bind(targets_.back());
}

// Expects the batch to be flushed already, and leaves the window bound once it has swapped, so
// both callers bind a target afterwards.
void Renderer::show_window() {
  if (window_->headless()) {
    unshown_frames_.end_frame();
    return;
  }
  const int W = window_surface_.width(), H = window_surface_.height();
  // Drawn as a picture, with the program and state that the frame's own copy into the window
  // surface uses already: the software driver turns an upside-down blit into programs of its
  // own, built on first use, which held up the first frame by some 70 ms.
  std::vector<Target> saved = std::move(targets_);
  targets_.clear();
  Target t;
  t.width = W;
  t.height = H;
  t.viewport = {0, 0, double(W), double(H)};
  // Top and bottom change places: y = 0 maps to clip 1, the last stored row, which the window
  // shows at its top.
  t.matrix = ortho(0, H, W, 0);  // the window's rows are stored bottom first
  targets_.push_back(t);
  bind(t);
  // The noted colour is that of the letterbox, with black bars around it, so two clears give the
  // same picture as copying the surface.
  if (window_plain_) {
    const Plain letterbox = *window_plain_;
    clear(kBlack, 1);
    clear_part(letterbox_, true, letterbox);
    targets_ = std::move(saved);
    window_->swap();
    return;
  }
  const bool blend = blend_enabled_;
  // Without blending the surface's pixels replace the window's, whatever their alpha.
  set_blend_enabled(false);
  push_quad(window_surface_.ref(), box_corners(0, 0, W, H), kWhite, 1);
  // Needed even when blending was off already: the quad has to be drawn while the window is still
  // the last target.
  flush();
  set_blend_enabled(blend);
  targets_ = std::move(saved);
  window_->swap();
}

int Renderer::sprite_frames(int sprite) {
  const Sprite* s = sprites_.get(sprite);
  return s ? s->frames : 0;
}

// True means that the sprite's behaviour has done the animating; otherwise nothing was changed.
bool Renderer::animate_own(Instance& inst) {
  const Sprite* s = sprites_.get(inst.sprite_index);
  if (!s || !s->behaviour) return false;
  s->behaviour->animate(inst);
  return true;
}

void Renderer::draw_begin(World& world) {
  flush();
  gui_pass_ = false;
  const View& v = world.view();
  // The view's port may have changed since the last frame, so the surface is fitted before a
  // target is built from it.
  ensure_surface(frame_surface_, round_size(v.port_w), round_size(v.port_h));
  targets_.clear();
  targets_.push_back(surface_target(frame_surface_));
  targets_.back().matrix = ortho(v.camera_x, v.camera_y, v.camera_x + v.camera_w, v.camera_y + v.camera_h);
  bind(targets_.back());
  // Also notes the frame as plain black, so a frame in which nothing gets drawn is later shown by
  // clears alone.
  clear(kBlack, 1);
}

void Renderer::gui_begin(World& world) {
  flush();
  gui_pass_ = true;
  const View& v = world.view();
  // Comes before surface_target(), as it may make the window surface anew.
  update_letterbox();
  targets_.clear();
  Target t = surface_target(window_surface_);
  t.viewport = letterbox_;
  t.matrix = ortho(0, 0, v.gui_w, v.gui_h);
  targets_.push_back(t);
  bind(t);
  clear(kBlack, 1);
  // Set by hand, since clear() notes only the frame surface's colour. If the frame is drawn below,
  // the flush of that quad forgets it again.
  window_plain_ = Plain{kBlack, 1};
  if (auto_present_ && frame_plain_) {
    clear_part(letterbox_, false, *frame_plain_);
    // Set after clear_part(), which forgets the noted colour because it counts as drawing.
    window_plain_ = frame_plain_;
  } else if (auto_present_) {
    // Blending is off for the copy, so that parts of the frame with low alpha do not let the black
    // behind show through.
    const bool blend = blend_enabled_;
    set_blend_enabled(false);
    draw_surface_stretched(frame_surface_, 0, 0, v.gui_w, v.gui_h, kWhite, 1);
    set_blend_enabled(blend);
  }
}

void Renderer::present(World& world) {
  // Overlays run while the window surface is still the target, after everything else, so they lie
  // on top.
  for (auto& overlay : overlays_) overlay(*this);
  // Has to come before show_window(): quads still waiting have not yet cancelled window_plain_,
  // and the window would be cleared to that colour without them.
  flush();
  show_window();
  ++presented_;
  // Drawing outside the draw events (into surfaces, mostly) starts from the frame surface.
  gui_pass_ = false;
  const View& v = world.view();
  targets_.clear();
  targets_.push_back(surface_target(frame_surface_));
  targets_.back().matrix = ortho(v.camera_x, v.camera_y, v.camera_x + v.camera_w, v.camera_y + v.camera_h);
  bind(targets_.back());
}

}  // namespace rt
