#include "runtime/audio/Voice.h"

#include <AL/al.h>

namespace rt {

namespace {

ALint source_int(ALuint source, ALenum what) {
  ALint value = 0;
  alGetSourcei(source, what, &value);
  return value;
}

}  // namespace

Voice::Voice(const Setup& setup, unsigned buffer, int rate, std::int64_t frames, const EmitterParams* place)
    : setup_(setup), rate_(rate), frames_(frames) {
  this->place(place);
  set_gain(1);  // the source may come back from an earlier voice
  alSourcei(setup_.source, AL_LOOPING, setup_.loop ? AL_TRUE : AL_FALSE);
  alSourcei(setup_.source, AL_BUFFER, static_cast<ALint>(buffer));
  start();
}

Voice::Voice(const Setup& setup, OggFile file, bool mono, const EmitterParams* place)
    : setup_(setup), rate_(file.rate()), frames_(file.frames()), file_(std::move(file)), mono_(mono) {
  this->place(place);
  set_gain(1);
  // The stream loops by rewinding its decoder, so the source itself never loops.
  alSourcei(setup_.source, AL_LOOPING, AL_FALSE);
  alSourcei(setup_.source, AL_BUFFER, 0);
  buffers_.resize(kStreamBuffers);
  alGenBuffers(kStreamBuffers, buffers_.data());
  for (unsigned b : buffers_)
    if (!queue_chunk(b)) break;
  start();
}

Voice::~Voice() {
  alSourceStop(setup_.source);
  alSourcei(setup_.source, AL_BUFFER, 0);  // also empties a stream's queue
  if (!buffers_.empty()) alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
}

void Voice::start() { alSourcePlay(setup_.source); }

bool Voice::queue_chunk(unsigned buffer) {
  if (exhausted_) return false;
  pcm_.clear();
  const std::int64_t start = next_frame_;
  const int channels = mono_ ? 1 : file_->channels();
  std::int64_t have = 0;
  int empty_reads = 0;
  while (have < kStreamChunkFrames) {
    const std::int64_t got = file_->read(pcm_, kStreamChunkFrames - have, mono_);
    if (got > 0) {
      have += got;
      next_frame_ += got;
      empty_reads = 0;
      continue;
    }
    // A loop starts over; a second empty read in a row means the file gives nothing more.
    if (!setup_.loop || ++empty_reads > 1 || !file_->rewind()) {
      exhausted_ = true;
      break;
    }
    next_frame_ = 0;
  }
  if (have == 0) return false;
  alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm_.data(),
               static_cast<ALsizei>(pcm_.size() * sizeof(std::int16_t)), rate_);
  alSourceQueueBuffers(setup_.source, 1, &buffer);
  queued_.push_back({buffer, start});
  return true;
}

void Voice::refill() {
  if (!file_) return;
  ALint processed = source_int(setup_.source, AL_BUFFERS_PROCESSED);
  for (; processed > 0 && !queued_.empty(); --processed) {
    unsigned buffer = queued_.front().buffer;
    alSourceUnqueueBuffers(setup_.source, 1, &buffer);
    queued_.pop_front();
    queue_chunk(buffer);
  }
  // Ran dry after a stall: carry on rather than end early.
  if (!queued_.empty() && source_int(setup_.source, AL_SOURCE_STATE) == AL_STOPPED) start();
}

bool Voice::finished() const {
  if (source_int(setup_.source, AL_SOURCE_STATE) != AL_STOPPED) return false;
  if (!file_) return true;
  return exhausted_ && source_int(setup_.source, AL_BUFFERS_PROCESSED) >= static_cast<ALint>(queued_.size());
}

bool Voice::paused() const { return source_int(setup_.source, AL_SOURCE_STATE) == AL_PAUSED; }

double Voice::position() const {
  if (rate_ <= 0 || frames_ <= 0 || finished()) return 0;
  const std::int64_t offset = source_int(setup_.source, AL_SAMPLE_OFFSET);
  if (!file_) return static_cast<double>(offset) / rate_;
  if (queued_.empty()) return 0;
  // The offset counts from the head of the queue, which is the oldest chunk we still hold.
  return static_cast<double>((queued_.front().start + offset) % frames_) / rate_;
}

void Voice::pause() {
  if (source_int(setup_.source, AL_SOURCE_STATE) == AL_PLAYING) alSourcePause(setup_.source);
}

void Voice::resume() {
  if (paused()) alSourcePlay(setup_.source);
}

void Voice::set_gain(double gain) {
  gain_ = gain < 0 ? 0 : gain;
  alSourcef(setup_.source, AL_GAIN, static_cast<ALfloat>(gain_));
}

void Voice::place(const EmitterParams* params) {
  const ALuint s = setup_.source;
  if (!params) {
    alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(s, AL_POSITION, 0, 0, 0);
    alSourcef(s, AL_ROLLOFF_FACTOR, 0);
    alSourcef(s, AL_PITCH, 1);
    return;
  }
  alSourcei(s, AL_SOURCE_RELATIVE, AL_FALSE);
  alSource3f(s, AL_POSITION, static_cast<ALfloat>(params->x), static_cast<ALfloat>(params->y),
             static_cast<ALfloat>(params->z));
  alSourcef(s, AL_REFERENCE_DISTANCE, static_cast<ALfloat>(params->reference));
  alSourcef(s, AL_MAX_DISTANCE, static_cast<ALfloat>(params->maximum));
  alSourcef(s, AL_ROLLOFF_FACTOR, static_cast<ALfloat>(params->falloff));
  // OpenAL refuses a pitch of 0 or below; a stopped engine is as slow as we let it get.
  alSourcef(s, AL_PITCH, static_cast<ALfloat>(params->pitch > 0.01 ? params->pitch : 0.01));
}

}  // namespace rt
