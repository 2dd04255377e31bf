/*
 * Reads a play script into a flat list of commands and feeds it to a world between frames.
 * parse_script stops at the first bad line and expands tap, key and back into a down, a one-frame
 * wait and an up, so the player has no compound commands to handle. ScriptPlayer::before_frame
 * runs commands until a wait holds it back, keeping its place in next_ and frames_left_. It has to
 * be called once before each frame, because it measures a wait by counting its own calls.
 */
#include "app/Script.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <memory>
#include <sstream>

#include "platform/network_state.h"
#include "platform/remote_assets_sdk.h"
#include "runtime/core/Keys.h"
#include "runtime/core/World.h"
#include "runtime/display/Desktop.h"
#include "runtime/gfx/Renderer.h"

namespace app {

namespace {

// The whole word has to be the number, so "3x" is refused, as is a value that does not fit T.
template <class T>
bool number(const std::string& s, T& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

// Relies on Kind::wait being the default kind of a ScriptCommand.
ScriptCommand one_frame(int line) {
  ScriptCommand c;
  c.number = 1;
  c.line = line;
  return c;
}

}  // namespace

std::optional<int> script_key(const std::string& raw) {
  std::string n = raw;
  std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return std::tolower(c); });
  // Letters and digits give their uppercase character code, so "a" is 65. This comes before the
  // numeric test: "5" means the digit key, 53, and not key code 5.
  if (n.size() == 1 && ((n[0] >= 'a' && n[0] <= 'z') || (n[0] >= '0' && n[0] <= '9')))
    return std::toupper(static_cast<unsigned char>(n[0]));
  int code = 0;
  if (number(n, code) && code > 0 && code < rt::key::count) return code;
  // In "numpad7" the digit sits at index 6. "numpad10" is too long and ends up as an unknown name.
  if (n.rfind("numpad", 0) == 0 && n.size() == 7 && std::isdigit(static_cast<unsigned char>(n[6])))
    return rt::key::numpad(n[6] - '0');
  int f = 0;
  // The function keys are taken as consecutive codes, so "f12" is f1 + 11. A lone "f" has already
  // been returned as a letter.
  if (n.size() >= 2 && n[0] == 'f' && number(n.substr(1), f) && f >= 1 && f <= 12) return rt::key::f1 + f - 1;
  static const std::pair<const char*, int> names[] = {
      {"back", rt::key::back},       {"backspace", rt::key::backspace},
      {"tab", rt::key::tab},         {"enter", rt::key::enter},
      {"shift", rt::key::shift},     {"control", rt::key::control},
      {"ctrl", rt::key::control},    {"alt", rt::key::alt},
      {"escape", rt::key::escape},   {"space", rt::key::space},
      {"page_up", rt::key::page_up}, {"page_down", rt::key::page_down},
      {"end", rt::key::end},         {"home", rt::key::home},
      {"left", rt::key::left},       {"up", rt::key::up},
      {"right", rt::key::right},     {"down", rt::key::down},
      {"delete", rt::key::del}};
  for (auto [name, k] : names)
    if (n == name) return k;
  return std::nullopt;
}

std::variant<std::vector<ScriptCommand>, ScriptError> parse_script(const std::string& text) {
  using K = ScriptCommand::Kind;
  std::vector<ScriptCommand> out;
  std::istringstream lines(text);
  std::string line;
  int no = 0;
  while (std::getline(lines, line)) {
    // Counted before comments and blank lines are dropped, so the number in an error matches the
    // script's own line.
    ++no;
    // The cut is made wherever the '#' stands, so a file or pack name cannot contain one, nor a
    // space, since words are split at whitespace.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;
    auto fail = [&](const std::string& why) {
      return ScriptError{"line " + std::to_string(no) + ": " + why};
    };
    ScriptCommand c;
    c.line = no;
    const std::string& op = w[0];
    if (op == "wait") {
      if (w.size() != 2 || !number(w[1], c.number) || c.number < 0)
        return fail("wait needs a number of frames");
      out.push_back(c);
    } else if (op == "press" || op == "move" || op == "release" || op == "tap") {
      if (w.size() != 4 || !number(w[1], c.device) || c.device < 0 || c.device > 3 || !number(w[2], c.x) ||
          !number(w[3], c.y))
        return fail(op + " needs a device 0-3 and a point x y");
      // The frame between press and release lets the game see the touch held. The one after the
      // release keeps a following tap from going down again before the same frame.
      if (op == "tap") {
        c.kind = K::press;
        out.push_back(c);
        out.push_back(one_frame(no));
        c.kind = K::release;
        out.push_back(c);
        out.push_back(one_frame(no));
      } else {
        c.kind = op == "press" ? K::press : op == "move" ? K::move : K::release;
        out.push_back(c);
      }
    } else if (op == "key" || op == "key_down" || op == "key_up" || op == "back") {
      auto k = op == "back"    ? std::optional<int>(rt::key::back)
               : w.size() == 2 ? script_key(w[1])
                               : std::nullopt;
      if (!k || (op == "back" && w.size() != 1)) return fail(op + " needs a known key");
      c.number = *k;
      if (op == "key_up") {
        c.kind = K::key_up;
        out.push_back(c);
      } else {
        c.kind = K::key_down;
        out.push_back(c);
        // key and back hold the key for one frame. Unlike tap they add no frame after the release,
        // so the next command runs before the same frame as the key_up.
        if (op != "key_down") {
          out.push_back(one_frame(no));
          c.kind = K::key_up;
          out.push_back(c);
        }
      }
    } else if (op == "screenshot") {
      if (w.size() != 2) return fail("screenshot needs a file");
      c.kind = K::screenshot;
      c.file = w[1];
      out.push_back(c);
    } else if (op == "answer") {
      c.kind = K::answer;
      c.cancel = w.size() == 2 && w[1] == "cancel";
      if (w.size() != 2 || (!c.cancel && !number(w[1], c.number)))
        return fail("answer needs a whole number or cancel");
      out.push_back(c);
    } else if (op == "network") {
      c.kind = K::network;
      c.cancel = w.size() == 2 && w[1] == "off";
      if (w.size() != 2 || (!c.cancel && w[1] != "on")) return fail("network needs on or off");
      out.push_back(c);
    } else if (op == "pack_off_device") {
      if (w.size() != 2) return fail("pack_off_device needs a pack such as sound/de");
      c.kind = K::pack_off_device;
      c.file = w[1];
      out.push_back(c);
    } else if (op == "downloads_fail_at") {
      c.kind = K::downloads_fail_at;
      c.cancel = w.size() == 2 && w[1] == "never";
      if (w.size() != 2 || (!c.cancel && (!number(w[1], c.x) || c.x < 0 || c.x > 1)))
        return fail("downloads_fail_at needs a share from 0 to 1 or never");
      out.push_back(c);
    } else if (op == "quit") {
      c.kind = K::quit;
      out.push_back(c);
    } else {
      return fail("unknown command: " + op);
    }
  }
  return out;
}

// True means that a wait holds the script back. False means that the commands have run out,
// possibly during this very call, so input it has just sent still belongs to the coming frame.
// Later calls do nothing and return false again.
bool ScriptPlayer::before_frame(rt::World& world) {
  using K = ScriptCommand::Kind;
  if (frames_left_ > 0) {
    --frames_left_;
    return true;
  }
  rt::Input& in = world.input();
  while (next_ < commands_.size()) {
    // next_ moves on before the command runs, so a wait that returns from the switch resumes at
    // the command after it.
    const ScriptCommand& c = commands_[next_++];
    switch (c.kind) {
      case K::wait:
        if (c.number > 0) {
          // This call already stands for the first frame of the wait. "wait 3" stores 2, the next
          // two calls use those up, and the fourth call goes on with the script. "wait 0" holds
          // nothing back.
          frames_left_ = c.number - 1;
          return true;
        }
        break;
      case K::press:
        in.touch_press(c.device, c.x, c.y);
        break;
      case K::move:
        in.touch_move(c.device, c.x, c.y);
        break;
      case K::release:
        in.touch_release(c.device, c.x, c.y);
        break;
      case K::key_down:
        in.key_press(static_cast<int>(c.number));
        break;
      case K::key_up:
        in.key_release(static_cast<int>(c.number));
        break;
      case K::screenshot:
        if (auto* r = rt::Renderer::of(world); !r || !r->save_screenshot(c.file))
          world.log().line("script: no screenshot written to " + c.file);
        break;
      case K::answer: {
        // Answers queue up in script order and can be given before their prompts open; a cancel is
        // queued as an empty optional.
        answers_->push_back(c.cancel ? std::nullopt : std::optional<long long>(c.number));
        auto& hook = world.state<rt::DesktopState>().prompt_answer;
        // Set only where no hook exists, so a second answer just adds to the queue. The lambda
        // shares ownership of the queue and can therefore outlive the player. With the queue empty
        // it returns none, the same as a cancel.
        if (!hook)
          hook = [answers = answers_](const std::string&, long long) {
            if (answers->empty()) return std::optional<long long>();
            auto a = answers->front();
            answers->pop_front();
            return a;
          };
        break;
      }
      case K::network:
        sdk::set_online(world, !c.cancel);
        break;
      case K::pack_off_device:
        sdk::remote_assets_keep_off_device(world, c.file);
        break;
      case K::downloads_fail_at:
        sdk::remote_assets_fail_at(world, c.cancel ? std::nullopt : std::optional<double>(c.x));
        break;
      case K::quit:
        world.quit_game();
        // Skips whatever follows quit. finished() holds from here on, since frames_left_ is 0
        // whenever a command runs.
        next_ = commands_.size();
        return false;
    }
  }
  return false;
}

}  // namespace app
