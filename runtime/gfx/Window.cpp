#include "runtime/gfx/Window.h"

#include <SDL2/SDL.h>

#include <string>

#include "runtime/gfx/Gl.h"
#include "runtime/gfx/Image.h"

namespace rt {

Window::Window(const WindowOptions& options) : headless_(options.headless) {
  if (headless_) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // Touches are read as fingers; the mouse events SDL would make from them would count twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = std::string("SDL video: ") + SDL_GetError();
    return;
  }
  video_started_ = true;
  // Without a display SDL falls back to a driver that shows nothing; a window nobody sees is
  // no window (the game would run unseen for ever), so only a headless run may have that.
  if (const char* driver = SDL_GetCurrentVideoDriver();
      !headless_ && driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy")) {
    error_ = std::string("no display: SDL found only its ") + driver + " video driver";
    return;
  }
  // One extra reference keeps the GL driver loaded for the rest of the process (SDL would
  // unload it with the last window): it allocates on loading and frees little of it.
  static const bool driver_pinned = SDL_GL_LoadLibrary(nullptr) == 0;
  (void)driver_pinned;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (headless_) flags |= SDL_WINDOW_HIDDEN;
  headless_size_ = {options.width, options.height};
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             headless_ ? 1 : options.width, headless_ ? 1 : options.height, flags);
  if (!window_) {
    error_ = std::string("SDL window: ") + SDL_GetError();
    return;
  }
  SDL_GLContext ctx = SDL_GL_CreateContext(window_);
  if (!ctx) {
    error_ = std::string("OpenGL 3.3 core context: ") + SDL_GetError();
    return;
  }
  const char* missing = nullptr;
  if (!gl::load(SDL_GL_GetProcAddress, &missing)) {
    SDL_GL_DeleteContext(ctx);
    error_ = std::string("OpenGL entry point missing: ") + (missing ? missing : "?");
    return;
  }
  context_ = ctx;
  if (!options.icon.empty()) set_icon(options.icon);
  // Whatever an earlier window of this process left queued (its closing) is not for this one.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  // Frames are paced by the frame clock; vsync would add a second, competing wait.
  SDL_GL_SetSwapInterval(headless_ ? 0 : 1);
}

Window::~Window() {
  token_.reset();
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(window_);
  // SDL video stays up for the rest of the process: shutting it down unloads the GL driver,
  // which frees nothing of what it allocated, and the next window would load it again.
}

bool Window::set_icon(const std::filesystem::path& png) {
  const auto image = load_png(png);
  if (!window_ || !image || image->empty()) return false;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image->rgba.data()), image->width, image->height, 32,
                                                            image->width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  SDL_SetWindowIcon(window_, surface);  // SDL copies the pixels
  SDL_FreeSurface(surface);
  return true;
}

Size Window::size() const {
  Size s;
  if (window_ && headless_) return headless_size_;
  if (window_) SDL_GetWindowSize(window_, &s.w, &s.h);
  return s;
}

Size Window::drawable_size() const {
  Size s;
  if (window_ && headless_) return headless_size_;
  if (window_) SDL_GL_GetDrawableSize(window_, &s.w, &s.h);
  return s;
}

void Window::set_size(int w, int h) {
  if (!window_ || w <= 0 || h <= 0) return;
  if (headless_)
    headless_size_ = {w, h};
  else
    SDL_SetWindowSize(window_, w, h);
}

Point Window::position() const {
  Point p;
  if (window_) SDL_GetWindowPosition(window_, &p.x, &p.y);
  return p;
}

void Window::set_position(int x, int y) {
  if (window_) SDL_SetWindowPosition(window_, x, y);
}

Size Window::display_size() const {
  SDL_DisplayMode mode;
  int index = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
  if (SDL_GetCurrentDisplayMode(index < 0 ? 0 : index, &mode) != 0) return {};
  return {mode.w, mode.h};
}

unsigned Window::id() const { return window_ ? SDL_GetWindowID(window_) : 0; }

void Window::keep_awake() { SDL_DisableScreenSaver(); }

void Window::swap() {
  if (window_) SDL_GL_SwapWindow(window_);
}

}  // namespace rt
