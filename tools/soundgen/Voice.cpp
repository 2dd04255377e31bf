/*
 * Runs espeak-ng as a child process, collects the WAV it prints through a pipe, and turns the
 * 16-bit samples into floats. The order matters: spawn, close the write end, read to the end, wait
 * for the child, then parse. Failures are reported as exceptions.
 */
#include "tools/soundgen/Voice.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace snd {

Buffer speak(const std::string& voice, const std::string& text, int* rate) {
  int pipe_fd[2];
  if (pipe(pipe_fd) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fd[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_fd[0]);
  // A bright, slightly slow voice suits small listeners.
  std::vector<std::string> args = {"espeak-ng", "--stdout", "-v", voice, "-s", "145", "-p", "70", "--", text};
  std::vector<char*> argv;
  // These pointers refer to the strings in args, which must stay unchanged until the spawn.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid;
  const int err = posix_spawnp(&pid, "espeak-ng", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its copy of the write end, or read would never report the end of the
  // output.
  close(pipe_fd[1]);
  if (err != 0) {
    close(pipe_fd[0]);
    throw std::runtime_error(std::string("cannot run espeak-ng: ") + std::strerror(err));
  }
  std::string wav;
  char buf[65536];
  // Reading comes before waitpid because a child blocked on a full pipe would never exit.
  for (ssize_t n; (n = read(pipe_fd[0], buf, sizeof buf)) > 0;) wav.append(buf, size_t(n));
  close(pipe_fd[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || wav.size() < 44 || wav.compare(0, 4, "RIFF") != 0)
    throw std::runtime_error("espeak-ng failed for voice " + voice);
  // Walk the RIFF chunks for the format and the data (16-bit mono from espeak-ng).
  auto u32 = [&](size_t o) { uint32_t v; std::memcpy(&v, wav.data() + o, 4); return v; };
  auto u16 = [&](size_t o) { uint16_t v; std::memcpy(&v, wav.data() + o, 2); return v; };
  // The first chunk follows the 12 bytes of "RIFF", size and "WAVE". A chunk is a 4-byte id, a
  // 4-byte length and its body.
  size_t pos = 12;
  int bits = 16, channels = 1;
  Buffer out;
  while (pos + 8 <= wav.size()) {
    const std::string id = wav.substr(pos, 4);
    size_t len = u32(pos + 4);
    if (id == "fmt ") channels = u16(pos + 10), *rate = int(u32(pos + 12)), bits = u16(pos + 22);
    if (id == "data") {
      if (len > wav.size() - pos - 8) len = wav.size() - pos - 8;  // streamed WAVs leave the length unset
      if (bits != 16 || channels != 1) throw std::runtime_error("espeak-ng gave an unexpected format");
      // Dividing by 32768 maps -32768 to -1 and 16384 to 0.5.
      for (size_t i = 0; i + 1 < len; i += 2) out.push_back(float(int16_t(u16(pos + 8 + i))) / 32768.f);
      break;
    }
    // RIFF pads a chunk of odd length with one byte, so a length of 5 moves pos by 14.
    pos += 8 + len + (len & 1);
  }
  if (out.empty()) throw std::runtime_error("espeak-ng gave no samples for voice " + voice);
  return out;
}

}  // namespace snd
