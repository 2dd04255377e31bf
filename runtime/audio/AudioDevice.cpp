#include "runtime/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace rt {

namespace {

// The listener hears the room as the screen shows it: y grows downward, so "up" is -y.
void set_up_listener() {
  alDistanceModel(AL_LINEAR_DISTANCE);
  const ALfloat orientation[6] = {0, 0, 1, 0, -1, 0};
  alListenerfv(AL_ORIENTATION, orientation);
  alListener3f(AL_POSITION, 0, 0, 0);
}

}  // namespace

AudioDevice::AudioDevice(ALCdevice* device, ALCcontext* context, bool loopback, int rate)
    : device_(device), context_(context), loopback_(loopback), rate_(rate) {
  make_current();
  set_up_listener();
}

std::unique_ptr<AudioDevice> AudioDevice::open_loopback(int rate, std::string* error) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    *error = "the loopback output is not available";
    return nullptr;
  }
  ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
  if (!device || !alcIsRenderFormatSupportedSOFT(device, rate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
    if (device) alcCloseDevice(device);
    *error = "the loopback output cannot be opened";
    return nullptr;
  }
  // No HRTF and no limiter: tests read the rendered level and expect the plain mix. No effect
  // sends, as on the system output.
  const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS,
                               0,
                               ALC_FREQUENCY,
                               rate,
                               ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_HRTF_SOFT,
                               ALC_FALSE,
                               ALC_OUTPUT_LIMITER_SOFT,
                               ALC_FALSE,
                               0};
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context) {
    alcCloseDevice(device);
    *error = "the loopback output has no context";
    return nullptr;
  }
  return std::unique_ptr<AudioDevice>(new AudioDevice(device, context, true, rate));
}

std::unique_ptr<AudioDevice> AudioDevice::open_system(const std::string& name, std::string* error) {
  ALCdevice* device = alcOpenDevice(name.empty() ? nullptr : name.c_str());
  if (!device) {
    *error = "no audio output device";
    return nullptr;
  }
  // The library keeps a few hundred voices whatever the game mixes, each with room for its
  // effect sends; the game sends nothing to effects, so the voices are made without them.
  const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context) {
    alcCloseDevice(device);
    *error = "the audio output device has no context";
    return nullptr;
  }
  ALCint rate = 0;
  alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
  return std::unique_ptr<AudioDevice>(new AudioDevice(device, context, false, rate));
}

AudioDevice::~AudioDevice() {
  if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

void AudioDevice::make_current() const {
  if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

void AudioDevice::render(int frames, std::vector<float>& out) {
  out.assign(static_cast<std::size_t>(frames) * 2, 0.0f);
  if (loopback_ && frames > 0) alcRenderSamplesSOFT(device_, out.data(), frames);
}

}  // namespace rt
