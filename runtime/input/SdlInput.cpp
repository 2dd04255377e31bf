/*
 * Drains SDL's event queue once a frame and turns what it finds into calls on the world's Input.
 * The mouse and the fingers share touch device 0, and mouse_down_ and finger_held_ record who
 * holds it, so that a press and its release come from the same source. Events pass from the pump
 * to a switch on their type, and finger events go on to a table of which finger holds which
 * device. Positions are converted to GUI coordinates before Input sees them.
 */
#include "runtime/input/SdlInput.h"

#include <SDL2/SDL.h>

#include "runtime/core/Keys.h"
#include "runtime/core/World.h"
#include "runtime/gfx/Renderer.h"

namespace rt {

SdlInput::SdlInput(World& world, Renderer& renderer) : world_(world), renderer_(renderer) {}

void SdlInput::frame_begin(World&) {
  std::vector<SDL_Event> fingers;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // Fingers go after the mouse of the same frame, so the mouse keeps device 0 whichever
    // event SDL reported first.
    if (e.type == SDL_FINGERDOWN || e.type == SDL_FINGERMOTION || e.type == SDL_FINGERUP)
      fingers.push_back(e);
    else
      handle(e);
  }
  // By now mouse_down_ includes this frame's button events, so a finger landing in the same frame
  // as a left press finds device 0 taken and gets device 1.
  for (const auto& f : fingers) handle(f);
}

// With the left button down and no finger held the answer is 1; with every device taken it is -1.
int SdlInput::free_device() const {
  for (int d = 0; d < 4; ++d)
    if (!finger_held_[d] && !(d == 0 && mouse_down_)) return d;
  return -1;
}

void SdlInput::finger(const SDL_Event& e) {
  Size ws = renderer_.window().size();
  // SDL reports fingers as fractions of the window, so they are scaled to window units first, as
  // the mouse already is: x 0.5 in a window 800 wide becomes 400.
  auto g = renderer_.gui_of_window(e.tfinger.x * ws.w, e.tfinger.y * ws.h);
  Input& in = world_.input();
  int device = -1;
  // The held flag must be tested with the id, because a released device keeps its old finger id.
  for (int d = 0; d < 4; ++d)
    if (finger_held_[d] && finger_of_device_[d] == e.tfinger.fingerId) device = d;
  if (e.type == SDL_FINGERDOWN) {
    // A finger that already holds a device keeps it on a second down event.
    if (device < 0) device = free_device();
    if (device < 0) return;  // a fifth finger
    finger_held_[device] = true;
    finger_of_device_[device] = e.tfinger.fingerId;
    in.touch_press(device, g[0], g[1]);
  } else if (device >= 0 && e.type == SDL_FINGERMOTION) {
    in.touch_move(device, g[0], g[1]);
  } else if (device >= 0 && e.type == SDL_FINGERUP) {
    finger_held_[device] = false;
    in.touch_release(device, g[0], g[1]);
  }
}

void SdlInput::handle(const SDL_Event& e) {
  Input& in = world_.input();
  switch (e.type) {
    case SDL_QUIT:
      world_.quit_game();
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // SDL also makes mouse events out of touches. The finger events cover those, so letting them
      // through would press twice.
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      auto g = renderer_.gui_of_window(e.button.x, e.button.y);
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      if (e.button.button == SDL_BUTTON_LEFT) {
        // A finger holds device 0, or the button goes up from a press that was not ours.
        if (down ? finger_held_[0] : !mouse_down_) break;
        mouse_down_ = down;
        down ? in.touch_press(0, g[0], g[1]) : in.touch_release(0, g[0], g[1]);
      } else if (e.button.button == SDL_BUTTON_RIGHT) {
        down ? in.right_press(g[0], g[1]) : in.right_release();
      }
      break;
    }
    case SDL_MOUSEMOTION: {
      // The mouse moves device 0 with no button down too, unless a finger holds that device.
      if (e.motion.which == SDL_TOUCH_MOUSEID || finger_held_[0]) break;
      auto g = renderer_.gui_of_window(e.motion.x, e.motion.y);
      in.touch_move(0, g[0], g[1]);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      finger(e);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Repeats of a held key are dropped, so one hold gives one key_press.
      if (e.key.repeat) break;
      const int k = key_code(e.key.keysym.sym);
      if (k < 0) break;
      e.type == SDL_KEYDOWN ? in.key_press(k) : in.key_release(k);
      break;
    }
    default:
      break;
  }
}

int SdlInput::key_code(std::int32_t sym) {
  // SDL's letter codes are lower-case ASCII, and the result is upper case: SDLK_c gives 'C'.
  if (sym >= SDLK_a && sym <= SDLK_z) return 'A' + (sym - SDLK_a);
  if (sym >= SDLK_0 && sym <= SDLK_9) return '0' + (sym - SDLK_0);
  // SDL places keypad 0 after keypad 9, so it is outside this range and has its own case below.
  if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return key::numpad(1 + (sym - SDLK_KP_1));
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return key::f1 + (sym - SDLK_F1);
  switch (sym) {
    case SDLK_KP_0:
      return key::numpad(0);
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
      return key::back;
    case SDLK_TAB:
      return key::tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return key::enter;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return key::shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return key::control;
    case SDLK_LALT:
    case SDLK_RALT:
      return key::alt;
    case SDLK_ESCAPE:
      return key::escape;
    case SDLK_SPACE:
      return key::space;
    case SDLK_PAGEUP:
      return key::page_up;
    case SDLK_PAGEDOWN:
      return key::page_down;
    case SDLK_END:
      return key::end;
    case SDLK_HOME:
      return key::home;
    case SDLK_LEFT:
      return key::left;
    case SDLK_UP:
      return key::up;
    case SDLK_RIGHT:
      return key::right;
    case SDLK_DOWN:
      return key::down;
    case SDLK_DELETE:
      return key::del;
    default:
      return -1;
  }
}

}  // namespace rt
