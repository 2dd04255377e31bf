#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rt {
class World;
}

namespace app {

// A play script for --script: one command a line, '#' starts a comment.
//   wait N               run N frames
//   press D X Y          touch device D (0-3) goes down at GUI point (X, Y)
//   move D X Y / release D X Y
//   tap D X Y            press, one frame, release, one frame
//   key K                key K down for one frame, then up (K: a letter, a digit, a name
//   key_down K / key_up K   such as back, enter, escape, space, left, page_up, numpad7, f1,
//                           shift, control, alt, home, end, tab, or a key code)
//   back                 the back key, as key back
//   screenshot FILE      the window as PNG
//   answer N | cancel    how the next number prompt is answered
//   network on | off     the network as the game sees it
//   pack_off_device P    the voice pack P ("sound/de") must be downloaded before it is used
//   downloads_fail_at S  later pack downloads fail once the share S (0 to 1) has come;
//                        "never" lets them complete again
//   quit                 ends the run
struct ScriptCommand {
  enum class Kind {
    wait, press, move, release, key_down, key_up, screenshot, answer, quit,
    network, pack_off_device, downloads_fail_at
  };
  Kind kind = Kind::wait;
  int device = 0;
  double x = 0, y = 0;
  long long number = 0;  // frames, key code, or the prompt's answer
  bool cancel = false;   // answer: cancel; network: off; downloads_fail_at: never
  std::string file;      // screenshot: the file; pack_off_device: the pack
  int line = 0;
};

struct ScriptError {
  std::string message;  // "line N: ..."
};

std::variant<std::vector<ScriptCommand>, ScriptError> parse_script(const std::string& text);

// Plays a script against a world, between its frames.
class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::vector<ScriptCommand> commands) : commands_(std::move(commands)) {}
  // Runs the commands due before the next frame; false once the script is over.
  bool before_frame(rt::World& world);
  bool finished() const { return next_ >= commands_.size() && frames_left_ == 0; }

 private:
  std::vector<ScriptCommand> commands_;
  std::size_t next_ = 0;
  long long frames_left_ = 0;
  std::shared_ptr<std::deque<std::optional<long long>>> answers_ =
      std::make_shared<std::deque<std::optional<long long>>>();
};

// The key code of a script's key name, none for a name it does not know.
std::optional<int> script_key(const std::string& name);

}  // namespace app
