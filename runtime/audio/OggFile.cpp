#include "runtime/audio/OggFile.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>

namespace rt {

struct OggFile::Decoder {
  OggVorbis_File vf{};
  ~Decoder() { ov_clear(&vf); }
};

std::optional<OggFile> OggFile::open(const std::filesystem::path& file) {
  auto decoder = std::make_unique<Decoder>();
  if (ov_fopen(file.c_str(), &decoder->vf) != 0) {
    // A failed open leaves nothing for ov_clear to release, and clearing it twice is harmless.
    return std::nullopt;
  }
  vorbis_info* info = ov_info(&decoder->vf, -1);
  std::int64_t frames = ov_pcm_total(&decoder->vf, -1);
  if (!info || info->channels < 1 || info->rate <= 0 || frames <= 0) return std::nullopt;
  OggFile ogg(std::move(decoder));
  ogg.rate_ = static_cast<int>(info->rate);
  ogg.channels_ = info->channels;
  ogg.frames_ = frames;
  return ogg;
}

OggFile::OggFile(std::unique_ptr<Decoder> decoder) : decoder_(std::move(decoder)) {}
OggFile::OggFile(OggFile&&) noexcept = default;
OggFile& OggFile::operator=(OggFile&&) noexcept = default;
OggFile::~OggFile() = default;

std::int64_t OggFile::read(std::vector<std::int16_t>& out, std::int64_t max_frames, bool mono) {
  const int channels = channels_;
  std::vector<std::int16_t> chunk(static_cast<std::size_t>(4096 * channels));
  std::int64_t done = 0;
  while (done < max_frames) {
    const std::int64_t want = std::min<std::int64_t>(max_frames - done, 4096);
    int section = 0;
    long bytes = ov_read(&decoder_->vf, reinterpret_cast<char*>(chunk.data()),
                         static_cast<int>(want * channels * 2), 0, 2, 1, &section);
    if (bytes <= 0) break;  // end of the clip, or a damaged stretch we do not try to skip
    // A chained file may change its layout mid-way; we keep the first section's.
    const vorbis_info* info = ov_info(&decoder_->vf, section);
    if (!info || info->channels != channels) break;
    const std::int64_t got = bytes / (2 * channels);
    for (std::int64_t f = 0; f < got; ++f) {
      const std::int16_t* frame = &chunk[static_cast<std::size_t>(f * channels)];
      if (mono && channels > 1) {
        int sum = 0;
        for (int c = 0; c < channels; ++c) sum += frame[c];
        out.push_back(static_cast<std::int16_t>(sum / channels));
      } else {
        out.insert(out.end(), frame, frame + channels);
      }
    }
    done += got;
  }
  return done;
}

bool OggFile::rewind() { return ov_pcm_seek(&decoder_->vf, 0) == 0; }

}  // namespace rt
