#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "runtime/gfx/OwnedSprite.h"
#include "runtime/gfx/Vertex.h"
#include "runtime/gfx/VertexBuffer.h"

namespace rt {
class World;
}

namespace frame {

// A picture's geometry as the game needs it for placing and hit tests: size of one frame,
// origin, and the collision box in frame pixels (left, top, right, bottom, inclusive).
struct ImageInfo {
  int width = 0, height = 0;
  double xorig = 0, yorig = 0;
  int frames = 1;
  double bbox_left = 0, bbox_top = 0, bbox_right = -1, bbox_bottom = -1;
};

// One step of a screen transition, drawn over the whole GUI layer (w x h). The snapshot is
// the surface with the old screen (-1 when there was no frame surface); the new screen is
// the frame surface. Cross-fade: the new screen at opacity pos over the snapshot. Slide: the
// snapshot at x = -e * w and the new screen at x = w - e * w, both through the horizontal
// blur at blur_lvl with a step of pixel_size.
struct TransitionDraw {
  int type = 0;
  int snapshot = -1;
  double w = 0, h = 0;
  double pos = 0, e = 0;
  double blur_lvl = 0, pixel_size = 0;
};

// Everything the game asks of the renderer, the text engine, the audio device and the
// desktop window: the one way down for all game code (see frame/README.md). Game code calls
// it through frame/draw/draw.h, frame/text/text_images.h and frame/sound/sound.h, or through
// backend(world) for what those do not wrap.
//
// The game runs on RuntimeBackend, which calls the runtime's modules and answers "absent"
// for any that is not installed. Every call here has that absent answer as its default
// (nothing drawn, -1, false, none), so a test's recording stand-in overrides only what it
// watches.
class Backend {
 public:
  virtual ~Backend() = default;

  // --- images (sprite ids as the renderer numbers them) ---
  virtual int load_image(const std::string& /*data_path*/) { return -1; }  // inside the data root
  // The same with the clear rows at its top left out as cut_clear_top (draw/clear_top_cut.h)
  // does; rows_cut tells how many. -1, and nothing logged, when it cannot be read.
  virtual int load_image_top_cut(const std::string& /*data_path*/, int& rows_cut) {
    rows_cut = 0;
    return -1;
  }
  virtual void free_image(int /*sprite*/) {}
  // A built-in image's pixels are let go; it stays listed and is read again when next used.
  virtual void release_image(int /*sprite*/) {}
  virtual void release_built_in_images() {}  // all of them
  virtual bool image_exists(int /*sprite*/) { return false; }
  virtual std::optional<ImageInfo> image_info(int /*sprite*/) { return std::nullopt; }
  virtual void set_image_origin(int /*sprite*/, double /*xorig*/, double /*yorig*/) {}
  virtual int sprite_by_name(const std::string& /*name*/) { return -1; }  // built-in images
  // The pixel test of a frame; none when there is no pixel data (the box alone decides).
  virtual std::optional<bool> mask_hit(int /*sprite*/, int /*frame*/, double /*px*/, double /*py*/) {
    return std::nullopt;
  }

  // --- drawing (in the pass that is running: room or GUI layer) ---
  virtual void draw_sprite(int /*sprite*/, double /*frame*/, double /*x*/, double /*y*/, double /*xscale*/,
                           double /*yscale*/, double /*angle*/, std::uint32_t /*colour*/, double /*alpha*/) {}
  virtual void draw_rect(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/, std::uint32_t /*colour*/,
                         double /*alpha*/) {}
  virtual void draw_line(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/, std::uint32_t /*colour*/) {}
  virtual void clear_screen(std::uint32_t /*colour*/) {}
  // The part (left, top, w, h) of a frame, its top-left corner at (x, y).
  virtual void draw_sprite_part(int /*sprite*/, double /*frame*/, double /*left*/, double /*top*/, double /*w*/,
                                double /*h*/, double /*x*/, double /*y*/) {}
  // Text in a named font, aligned by halign (0 left, 1 centre, 2 right) and valign (0 top,
  // 1 middle, 2 bottom).
  virtual void draw_text(double /*x*/, double /*y*/, const std::string& /*text*/, const std::string& /*font*/,
                         std::uint32_t /*colour*/, int /*halign*/, int /*valign*/) {}
  // The same at one scale for both axes and an opacity (counters, prices, map numbers).
  virtual void draw_text_scaled(double /*x*/, double /*y*/, const std::string& /*text*/,
                                const std::string& /*font*/, std::uint32_t /*colour*/, int /*halign*/,
                                int /*valign*/, double /*scale*/, double /*alpha*/) {}
  // Leaves w and h as they are when there is no text engine.
  virtual void text_size(const std::string& /*text*/, const std::string& /*font*/, double& /*w*/,
                         double& /*h*/) {}

  // --- text images: pictures of a text, in a named font and a language ---
  virtual rt::OwnedSprite make_text_image(std::string_view /*text*/, const std::string& /*font*/,
                                          const std::string& /*lang*/, int /*size*/, bool /*bold*/,
                                          int /*wrap_width*/) {
    return {};
  }
  // The largest size up to size at which the text fits the box; size itself without a text engine.
  virtual int fit_text_size(std::string_view /*text*/, const std::string& /*font*/, const std::string& /*lang*/,
                            int size, bool /*bold*/, int /*box_w*/, int /*box_h*/) {
    return size;
  }
  virtual double text_scale_to_fit(double /*box_w*/, double /*box_h*/, std::string_view /*text*/) { return 1; }

  // --- shaders and vertex buffers (the terrain: 20-byte vertices, rt::Vertex) ---
  virtual int shader_named(const std::string& /*name*/) { return -1; }
  virtual void set_shader(int /*shader*/) {}  // -1: the built-in one
  virtual void set_uniform(int /*shader*/, const std::string& /*name*/, std::span<const float> /*values*/) {}
  // An invalid buffer without a renderer.
  virtual rt::VertexBuffer make_vertex_buffer(std::span<const std::byte> /*bytes*/) { return {}; }
  // The buffer's triangles textured with a frame of sprite; coordinates outside 0..1 repeat it.
  virtual void draw_vertex_buffer(const rt::VertexBuffer& /*buffer*/, rt::Primitive /*primitive*/,
                                  int /*sprite*/, double /*frame*/) {}

  // --- the frame surface and transitions ---
  virtual int screen_to_surface() { return -1; }  // a copy of the frame as last drawn
  virtual void free_surface(int /*surface*/) {}
  virtual int surface_width(int /*surface*/) { return 0; }
  virtual void set_auto_present(bool /*on*/) {}
  virtual void draw_transition(const TransitionDraw& /*d*/) {}

  // --- sounds by number ---
  virtual void prepare_audio() {}  // the device and its listener, once at start-up
  virtual long long play_sound(int /*sound*/, bool /*loop*/, int /*priority*/) { return -1; }  // -1: none
  virtual void stop_sound(int /*sound*/) {}  // every playing instance of it
  virtual void stop_playing(long long /*playing*/) {}
  virtual bool sound_playing(int /*sound*/) { return false; }
  // Every voice at once (the race's pause); paused voices count as playing.
  virtual void pause_all_sounds() {}
  virtual void resume_all_sounds() {}
  virtual void resume_sound(int /*sound*/) {}
  virtual bool sound_paused(int /*sound*/) { return false; }
  virtual void stop_all_sounds() {}
  // One playing voice's gain (0 silent, 1 full) and how far it has played, in seconds (0 once
  // it has ended, and for none).
  virtual void set_playing_gain(long long /*playing*/, double /*gain*/) {}
  virtual double playing_position(long long /*playing*/) { return 0; }

  // --- sounds heard from a place, and clips streamed from a file ---
  // Emitters by id (-1: none); falloff by the linear model: full gain up to reference,
  // silent from maximum.
  virtual int make_emitter() { return -1; }
  virtual void free_emitter(int /*emitter*/) {}  // its voices stop
  virtual void place_emitter(int /*emitter*/, double /*x*/, double /*y*/) {}
  virtual void set_emitter_pitch(int /*emitter*/, double /*pitch*/) {}
  virtual void set_emitter_falloff(int /*emitter*/, double /*reference*/, double /*maximum*/, double /*factor*/) {}
  virtual long long play_at(int /*emitter*/, int /*sound*/, bool /*loop*/, int /*priority*/) { return -1; }
  // A clip streamed from a data file, played by its sound number like any other; -1: none.
  virtual int open_stream(const std::string& /*data_path*/) { return -1; }
  virtual void close_stream(int /*sound*/) {}  // its voices stop
  virtual void set_listener(double /*x*/, double /*y*/) {}

  // --- desktop window and dialogs ---
  virtual void message_box(const std::string& /*text*/) {}  // non-blocking
  virtual void toast(const std::string& /*text*/) {}        // a short system message
  // Opens a web page (http or https only) in the system's browser; false when refused.
  virtual bool open_url(const std::string& /*url*/) { return false; }
  // A blocking prompt for a whole number; none when the user cancels or there is no window.
  virtual std::optional<long long> prompt_number(const std::string& /*title*/, long long /*value*/) {
    return std::nullopt;
  }
  virtual void window_size(int& /*w*/, int& /*h*/) {}  // left as they are without a window
  virtual void set_window_size(int /*w*/, int /*h*/) {}
  virtual void set_window_position(int /*x*/, int /*y*/) {}
  virtual void display_size(int& /*w*/, int& /*h*/) {}
  virtual void disable_power_saving() {}
  virtual void debug_resource_report() {}
};

// The world's backend: the runtime's modules unless a test put its own in place.
Backend& backend(rt::World& world);
// Puts backend in place of the runtime's for as long as the world lives (tests).
void use_backend(rt::World& world, Backend& backend);

}  // namespace frame
