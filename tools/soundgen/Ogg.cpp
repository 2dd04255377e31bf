/*
 * Encodes a mono sample buffer through libvorbis and libogg: samples become blocks, blocks become
 * packets, packets become pages, and pages go to disk. The three header packets go out first, then
 * the audio in chunks, then an end mark and a last flush. The bytes go to a temporary name beside
 * the target, which is renamed after the file is closed.
 */
#include "tools/soundgen/Ogg.h"

#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace snd {

void write_ogg(const Buffer& samples, int rate, const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  const std::filesystem::path tmp = file.string() + ".tmp";
  FILE* out = std::fopen(tmp.c_str(), "wb");
  if (!out) throw std::runtime_error("cannot write " + file.string());
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 1, rate, 0.4f) != 0) throw std::runtime_error("vorbis encoder refused the settings");
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "ENCODER", "hillhop soundgen");
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 0x48484f50);  // a fixed serial number keeps builds byte-identical
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  // Flushing the headers, instead of waiting for a full page, makes the audio start on a fresh
  // page, as Vorbis in Ogg requires.
  ogg_page og;
  while (ogg_stream_flush(&os, &og)) std::fwrite(og.header, 1, og.header_len, out), std::fwrite(og.body, 1, og.body_len, out);
  // Pageout hands over a page once enough data has gathered, so some packets can stay in the
  // stream until the flush after the loop.
  auto drain = [&] {
    ogg_packet op;
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &og)) std::fwrite(og.header, 1, og.header_len, out), std::fwrite(og.body, 1, og.body_len, out);
      }
    }
  };
  const size_t chunk = 4096;
  for (size_t i = 0; i < samples.size(); i += chunk) {
    const size_t n = std::min(chunk, samples.size() - i);
    float** buf = vorbis_analysis_buffer(&vd, int(n));
    for (size_t k = 0; k < n; ++k) buf[0][k] = samples[i + k];
    vorbis_analysis_wrote(&vd, int(n));
    drain();
  }
  // Zero samples mark the end of the input; the drain that follows collects the blocks the encoder
  // still held back.
  vorbis_analysis_wrote(&vd, 0);
  drain();
  while (ogg_stream_flush(&os, &og)) std::fwrite(og.header, 1, og.header_len, out), std::fwrite(og.body, 1, og.body_len, out);
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  if (std::fclose(out) != 0) throw std::runtime_error("cannot write " + file.string());
  std::filesystem::rename(tmp, file);
}

}  // namespace snd
