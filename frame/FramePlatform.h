#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace frame {

// A picture's geometry as the frame needs it for placing and hit tests: size of one frame,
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

// What the frame asks of the window, the renderer and the audio device. The app fills these
// with the runtime's modules; a hook left empty means the service is absent (headless tests,
// a machine without audio), and the frame carries on without it.
struct FramePlatform {
  // --- images (sprite ids as the renderer numbers them) ---
  std::function<int(const std::string& data_path)> load_image;  // inside the data root; -1 when it fails
  std::function<void(int sprite)> free_image;
  std::function<bool(int sprite)> image_exists;
  std::function<std::optional<ImageInfo>(int sprite)> image_info;
  std::function<void(int sprite, double xorig, double yorig)> set_image_origin;
  std::function<int(const std::string& name)> sprite_by_name;                 // built-in images; -1 unknown
  std::function<bool(int sprite, int frame, double px, double py)> mask_hit;  // pixel test

  // --- drawing (in the pass that is running: room or GUI layer) ---
  std::function<void(int sprite, double frame, double x, double y, double xscale, double yscale, double angle,
                     std::uint32_t colour, double alpha)>
      draw_sprite;
  std::function<void(double x1, double y1, double x2, double y2, std::uint32_t colour, double alpha)>
      draw_rect;
  std::function<void(double x1, double y1, double x2, double y2, std::uint32_t colour)> draw_line;
  std::function<void(std::uint32_t colour)> clear_screen;
  // Text in a named font, aligned by halign (0 left, 1 centre, 2 right) and valign (0 top,
  // 1 middle, 2 bottom).
  std::function<void(double x, double y, const std::string& text, const std::string& font,
                     std::uint32_t colour, int halign, int valign)>
      draw_text;
  std::function<void(const std::string& text, const std::string& font, double& w, double& h)> text_size;

  // --- the frame surface and transitions ---
  std::function<int()> screen_to_surface;  // a copy of the frame as last drawn; -1 none
  std::function<void(int surface)> free_surface;
  std::function<int(int surface)> surface_width;
  std::function<void(bool on)> set_auto_present;
  std::function<void(const TransitionDraw&)> draw_transition;

  // --- sounds by number ---
  std::function<long long(int sound, bool loop, int priority)> play_sound;  // -1: nothing plays
  std::function<void(int sound)> stop_sound;                                // every playing instance of it
  std::function<void(long long playing)> stop_playing;
  std::function<bool(int sound)> sound_playing;

  // --- desktop window and dialogs ---
  std::function<void(const std::string& text)> message_box;  // non-blocking
  std::function<void(const std::string& text)> toast;        // a short system message
  // A blocking prompt for a whole number; none when the user cancels.
  std::function<std::optional<long long>(const std::string& title, long long value)> prompt_number;
  std::function<void(int& w, int& h)> window_size;
  std::function<void(int w, int h)> set_window_size;
  std::function<void(int x, int y)> set_window_position;
  std::function<void(int& w, int& h)> display_size;
  std::function<void()> disable_power_saving;
  std::function<void()> debug_resource_report;
};

}  // namespace frame
