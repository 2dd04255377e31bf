#pragma once
#include <filesystem>
#include <memory>
#include <string>

struct SDL_Window;

namespace rt {

struct WindowOptions {
  int width = 1024;
  int height = 575;
  std::string title = "Hillhop";
  // No visible window: SDL's offscreen video driver with a real GL context (Mesa llvmpipe).
  bool headless = false;
  bool resizable = true;
  // A PNG for the title bar and the task switcher; none when empty or unreadable.
  std::filesystem::path icon;
};

struct Size {
  int w = 0, h = 0;
};
struct Point {
  int x = 0, y = 0;
};

// The SDL window and its OpenGL 3.3 core context. GL objects made while it lives observe
// its token, so one that outlives the window does not call into a dead context.
class Window {
 public:
  // Opens the window; on failure ok() is false and error() says why.
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool ok() const { return context_ != nullptr; }
  const std::string& error() const { return error_; }
  bool headless() const { return headless_; }

  Size size() const;           // in window units (mouse coordinates)
  Size drawable_size() const;  // in pixels
  void set_size(int w, int h);
  Point position() const;
  void set_position(int x, int y);
  Size display_size() const;
  unsigned id() const;  // SDL's window id, to match events
  SDL_Window* sdl() const { return window_; }

  // False when the picture cannot be read; the window keeps the icon it had.
  bool set_icon(const std::filesystem::path& png);

  void swap();
  // Keeps the display from dimming or locking while the game runs.
  void keep_awake();
  std::weak_ptr<const int> token() const { return token_; }

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool headless_ = false;
  bool video_started_ = false;
  // Off screen nothing is drawn into the window itself (the renderer draws into surfaces of
  // its size), so its SDL window, and the GL buffer that comes with it, is one pixel; its size
  // is the one asked for.
  Size headless_size_;
  std::string error_;
  std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

}  // namespace rt
