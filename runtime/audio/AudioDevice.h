#pragma once
#include <memory>
#include <string>
#include <vector>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace rt {

// One OpenAL output and its context. A loopback output is rendered by hand, one frame's worth
// at a time, so headless runs play in step with the frame clock instead of the wall clock.
class AudioDevice {
 public:
  // Empty with *error set when the output cannot be opened.
  static std::unique_ptr<AudioDevice> open_loopback(int rate, std::string* error);
  static std::unique_ptr<AudioDevice> open_system(const std::string& name, std::string* error);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Several worlds may each own an output; AL calls go to whichever context is current.
  void make_current() const;
  bool loopback() const { return loopback_; }
  int rate() const { return rate_; }
  // Loopback only: mixes frames sample frames into out (stereo floats, interleaved).
  void render(int frames, std::vector<float>& out);

 private:
  AudioDevice(ALCdevice_struct* device, ALCcontext_struct* context, bool loopback, int rate);
  ALCdevice_struct* device_;
  ALCcontext_struct* context_;
  bool loopback_;
  int rate_;
};

}  // namespace rt
