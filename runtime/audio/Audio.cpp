/*
 * Plays sounds on a fixed pool of OpenAL sources. A play has the bank prepare the sound, takes a
 * source and wraps both in a Voice; update() then refills the voices, mixes them on a loopback
 * output and returns the sources of those that have ended. A source is either in free_sources_ or
 * held by a voice in voices_, and release() is the way back. voices_ stays in starting order,
 * which take_source() relies on. Methods that make OpenAL calls run ready() first, because those
 * calls go to whichever context is current.
 */
#include "runtime/audio/Audio.h"

#include <AL/al.h>

#include <algorithm>

#include "runtime/audio/AudioDevice.h"
#include "runtime/audio/OggFile.h"
#include "runtime/audio/Voice.h"
#include "runtime/core/Log.h"

namespace rt {

std::unique_ptr<AudioDevice> Audio::open_output(const Options& options, std::string* error) {
  if (options.output == Output::loopback) return AudioDevice::open_loopback(options.loopback_rate, error);
  if (options.output == Output::system) return AudioDevice::open_system(options.device, error);
  return nullptr;
}

std::shared_ptr<Audio> Audio::create(const Options& options, Log* log) {
  std::string error;
  auto device = open_output(options, &error);
  return create(std::move(device), options.output == Output::none ? "" : error, log);
}

// The constructor is private, so make_shared cannot reach it, and the object must live in a
// shared_ptr for weak_from_this() to work in the emitters and streams it hands out. An empty error
// means that silence was asked for and is not logged.
std::shared_ptr<Audio> Audio::create(std::unique_ptr<AudioDevice> output, const std::string& error, Log* log) {
  if (!output && !error.empty() && log) log->line("audio: " + error + ", running silent");
  return std::shared_ptr<Audio>(new Audio(std::move(output), log));
}

Audio::Audio(std::unique_ptr<AudioDevice> device, Log* log) : device_(std::move(device)), log_(log) {
  if (!ready()) return;
  all_sources_.resize(kMaxVoices);
  // Clears any earlier error, which would otherwise count against the first source.
  alGetError();
  for (unsigned& s : all_sources_) {
    alGenSources(1, &s);
    if (alGetError() != AL_NO_ERROR) {
      // Keeps the sources made so far: when the 21st fails, the difference is 20 and the pool
      // holds 20. The loop must end here, since resizing invalidates its iterators.
      all_sources_.resize(static_cast<std::size_t>(&s - all_sources_.data()));
      break;
    }
  }
  free_sources_ = all_sources_;
}

// The members then go in reverse order: the bank's buffers while this context is still
// current, the output last.
Audio::~Audio() {
  if (!device_) return;
  device_->make_current();
  // Voices go before the sources they play on are deleted.
  voices_.clear();
  if (!all_sources_.empty()) alDeleteSources(static_cast<ALsizei>(all_sources_.size()), all_sources_.data());
}

bool Audio::ready() const {
  if (!device_) return false;
  device_->make_current();
  return true;
}

// --- sounds ---

void Audio::add_sound(SoundId id, std::string name, std::filesystem::path file) {
  // Voices must let go of the old buffers first, since OpenAL does not delete a buffer that a
  // source still uses.
  stop_sound(id);
  // The result is ignored on purpose: without an output the sound is still registered and can be
  // found by name.
  ready();
  bank_.add(id, std::move(name), std::move(file));
}

AudioStream Audio::open_stream(const std::filesystem::path& file) {
  // Opened only to check the file; each play opens it again for itself.
  auto ogg = OggFile::open(file);
  if (!ogg || ogg->channels() > 2) {
    if (log_) log_->line("audio: cannot open stream " + file.string());
    return {};
  }
  return AudioStream(weak_from_this(), bank_.add_runtime(file));
}

void Audio::close_stream(SoundId sound) {
  stop_sound(sound);
  ready();
  bank_.remove(sound);
}

// --- voices ---

VoiceId Audio::play(SoundId sound, bool loop, int priority) {
  return start_voice(sound, loop, priority, 0, nullptr);
}

VoiceId Audio::start_voice(SoundId sound, bool loop, int priority, std::uint64_t emitter,
                           const EmitterParams* place) {
  // Everything that can fail for the sound itself comes before take_source(), which may cut off
  // another voice: a missing or broken sound then costs no playing one.
  if (!ready()) return kNoVoice;
  const SoundBank::Sound* info = bank_.prepare(sound, log_);
  if (!info) return kNoVoice;
  // Emitter ids start at 1, so 0 stands for a sound played without a place.
  const bool mono = emitter != 0;
  std::optional<OggFile> file;
  unsigned buffer = 0;
  if (info->kind == SoundBank::Sound::Kind::streamed || sound >= SoundBank::kFirstRuntimeId) {
    // A decoder for this voice alone, so that two voices of one clip read at their own positions.
    file = OggFile::open(info->file);
    if (!file) {
      if (log_) log_->line("audio: cannot stream " + info->file.string());
      return kNoVoice;
    }
  } else {
    buffer = bank_.buffer(sound, mono, log_);
    if (!buffer) return kNoVoice;
  }
  const unsigned source = take_source(priority);
  if (!source) return kNoVoice;
  Voice::Setup setup{next_voice_++, sound, source, loop, priority, emitter};
  if (file)
    voices_.push_back(std::make_unique<Voice>(setup, std::move(*file), mono, place));
  else
    voices_.push_back(std::make_unique<Voice>(setup, buffer, info->rate, info->frames, place));
  return setup.id;
}

unsigned Audio::take_source(int priority) {
  // min_element gives the first of equals, hence the oldest. With priorities 1, 0, 0 and no free
  // source, a new sound of priority 1 replaces the second voice, while one of priority 0 gets
  // nothing.
  if (free_sources_.empty()) {
    // The oldest voice of the lowest priority gives way, and only to a more important sound.
    auto weakest = std::min_element(voices_.begin(), voices_.end(), [](const auto& a, const auto& b) {
      return a->priority() < b->priority();
    });
    if (weakest == voices_.end() || (*weakest)->priority() >= priority) return 0;
    release(static_cast<std::size_t>(weakest - voices_.begin()));
  }
  if (free_sources_.empty()) return 0;
  unsigned source = free_sources_.back();
  free_sources_.pop_back();
  return source;
}

Voice* Audio::voice(VoiceId id) const {
  if (id == kNoVoice) return nullptr;
  for (const auto& v : voices_)
    if (v->id() == id) return v.get();
  return nullptr;
}

// Later voices move down one index, so a caller's loop must either run backwards or stop after the
// first release. The source number is read first because erasing destroys the voice that holds it.
void Audio::release(std::size_t index) {
  const unsigned source = voices_[index]->source();
  voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(index));  // stops and empties the source
  free_sources_.push_back(source);
}

void Audio::stop(VoiceId id) {
  if (!ready()) return;
  for (std::size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i]->id() == id) return release(i);
}

void Audio::stop_sound(SoundId sound) {
  if (!ready()) return;
  for (std::size_t i = voices_.size(); i-- > 0;)
    if (voices_[i]->sound() == sound) release(i);
}

void Audio::stop_all() {
  if (!ready()) return;
  while (!voices_.empty()) release(voices_.size() - 1);
}

bool Audio::is_playing(VoiceId id) const {
  if (!ready()) return false;
  const Voice* v = voice(id);
  // An ended voice stays in the list until update() removes it, so being found is not enough.
  return v && !v->finished();
}

bool Audio::is_sound_playing(SoundId sound) const {
  if (!ready()) return false;
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const auto& v) { return v->sound() == sound && !v->finished(); });
}

bool Audio::is_sound_paused(SoundId sound) const {
  if (!ready()) return false;
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const auto& v) { return v->sound() == sound && v->paused(); });
}

void Audio::pause_all() {
  if (!ready()) return;
  for (auto& v : voices_) v->pause();
}

void Audio::resume_all() {
  if (!ready()) return;
  for (auto& v : voices_) v->resume();
}

void Audio::resume_sound(SoundId sound) {
  if (!ready()) return;
  for (auto& v : voices_)
    if (v->sound() == sound) v->resume();
}

void Audio::set_gain(VoiceId id, double gain) {
  if (!ready()) return;
  if (Voice* v = voice(id)) v->set_gain(gain);
}

double Audio::gain(VoiceId id) const {
  const Voice* v = voice(id);
  return v ? v->gain() : 0;
}

double Audio::position(VoiceId id) const {
  if (!ready()) return 0;
  const Voice* v = voice(id);
  return v ? v->position() : 0;
}

// --- space ---

AudioEmitter Audio::make_emitter() { return AudioEmitter(weak_from_this(), next_emitter_++); }

// Reaches only voices already playing; later ones get the emitter's parameters through
// start_voice().
void Audio::place_emitter(std::uint64_t emitter, const EmitterParams& params) {
  if (!ready()) return;
  for (auto& v : voices_)
    if (v->emitter() == emitter) v->place(&params);
}

void Audio::release_emitter(std::uint64_t emitter) {
  if (!ready()) return;
  for (std::size_t i = voices_.size(); i-- > 0;)
    if (voices_[i]->emitter() == emitter) release(i);
}

void Audio::set_listener(double x, double y, double z) {
  if (!ready()) return;
  alListener3f(AL_POSITION, static_cast<ALfloat>(x), static_cast<ALfloat>(y), static_cast<ALfloat>(z));
}

// --- the frame ---

int Audio::sample_rate() const { return device_ ? device_->rate() : 0; }

void Audio::update(int fps) {
  if (!ready()) return;
  // Streams are refilled before the mix, so that it has their samples to draw on.
  for (auto& v : voices_) v->refill();
  if (device_->loopback() && fps > 0) {
    // Whole samples per frame, the remainder carried, so a second of frames is a second of sound.
    rate_carry_ += device_->rate();
    // At 48000 Hz and 144 fps the frames get 333, 333 and 334 samples, with 48, 96 and then 0
    // carried: 1000 samples in three frames.
    const long long frames = rate_carry_ / fps;
    rate_carry_ -= frames * fps;
    device_->render(static_cast<int>(frames), mix_);
  }
  // Runs after the mix, so a clip that ends within this frame gives its source back at once.
  for (std::size_t i = voices_.size(); i-- > 0;)
    if (voices_[i]->finished()) release(i);
}

}  // namespace rt
