#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "runtime/audio/OggFile.h"
#include "runtime/audio/SoundTypes.h"

namespace rt {

// One sound playing on one OpenAL source: either a decoded buffer, or a file streamed through
// a short queue of buffers that refill() tops up once a frame.
class Voice {
 public:
  struct Setup {
    VoiceId id = kNoVoice;
    SoundId sound = kNoSound;
    unsigned source = 0;
    bool loop = false;
    int priority = 0;
    std::uint64_t emitter = 0;  // 0: heard in the middle, at no distance
  };
  static constexpr int kStreamBuffers = 4;
  static constexpr int kStreamChunkFrames = 4096;

  // Plays a decoded clip of frames sample frames at rate.
  Voice(const Setup& setup, unsigned buffer, int rate, std::int64_t frames, const EmitterParams* place);
  // Streams an opened file.
  Voice(const Setup& setup, OggFile file, bool mono, const EmitterParams* place);
  ~Voice();  // stops the source and takes every buffer off it; the source itself stays
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  VoiceId id() const { return setup_.id; }
  SoundId sound() const { return setup_.sound; }
  unsigned source() const { return setup_.source; }
  int priority() const { return setup_.priority; }
  std::uint64_t emitter() const { return setup_.emitter; }

  // Tops up a stream's queue and restarts a source that ran dry before its end.
  void refill();
  // True once the clip has played to its end (never for a loop).
  bool finished() const;
  bool paused() const;
  // Seconds into the clip.
  double position() const;

  void pause();
  void resume();
  void set_gain(double gain);
  double gain() const { return gain_; }
  void place(const EmitterParams* params);

 private:
  struct Chunk {
    unsigned buffer;
    std::int64_t start;  // the clip frame the chunk begins at
  };
  bool queue_chunk(unsigned buffer);
  void start();

  Setup setup_;
  int rate_ = 0;
  std::int64_t frames_ = 0;
  double gain_ = 1;
  // Streaming only:
  std::optional<OggFile> file_;
  bool mono_ = false;
  bool exhausted_ = false;
  std::int64_t next_frame_ = 0;
  std::deque<Chunk> queued_;
  std::vector<unsigned> buffers_;
  std::vector<std::int16_t> pcm_;
};

}  // namespace rt
