#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace rt {

// An Ogg Vorbis file opened for decoding, read piece by piece so that long clips never sit in
// memory whole. Samples come out as signed 16-bit, interleaved.
class OggFile {
 public:
  static std::optional<OggFile> open(const std::filesystem::path& file);
  OggFile(OggFile&&) noexcept;
  OggFile& operator=(OggFile&&) noexcept;
  ~OggFile();

  int rate() const { return rate_; }
  int channels() const { return channels_; }
  std::int64_t frames() const { return frames_; }  // the clip's length in sample frames
  double seconds() const { return rate_ > 0 ? static_cast<double>(frames_) / rate_ : 0; }

  // Appends up to max_frames frames to out, as mono (channels averaged) or as the file's own
  // channels; returns the frames appended, 0 at the end or on a decoding error.
  std::int64_t read(std::vector<std::int16_t>& out, std::int64_t max_frames, bool mono);
  bool rewind();

 private:
  struct Decoder;
  explicit OggFile(std::unique_ptr<Decoder> decoder);
  std::unique_ptr<Decoder> decoder_;
  int rate_ = 0;
  int channels_ = 0;
  std::int64_t frames_ = 0;
};

}  // namespace rt
