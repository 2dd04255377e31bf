/*
 * Synthesises a sine wave, encodes it as Vorbis and stores it in an Ogg container. Samples go from
 * the analysis buffer through blocks and packets into the Ogg stream, and finished pages then go
 * to disk. The header packets must enter the stream before any audio, and the teardown runs in the
 * reverse order of the setup.
 */
#include "ToneFile.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace test {

namespace {

// A normal pageout yields a page only once enough data has gathered, while a flush also forces out
// a partly filled one. Flushing after every packet would work but waste space on page headers.
void write_pages(ogg_stream_state& os, std::FILE* out, bool flush) {
  ogg_page page;
  while (flush ? ogg_stream_flush(&os, &page) : ogg_stream_pageout(&os, &page)) {
    std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), out);
    std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), out);
  }
}

}  // namespace

void write_tone(const std::filesystem::path& file, double seconds, int rate, int channels, double frequency,
                double amplitude) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) throw std::runtime_error("cannot write " + file.string());
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, channels, rate, 0.4f) != 0) throw std::runtime_error("vorbis setup");
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 1);
  ogg_packet header, comments, code;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &code);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &code);
  // Ogg Vorbis wants audio to begin on a fresh page, so the headers are flushed before any sample
  // is encoded.
  write_pages(os, out, true);

  const long total = std::lround(seconds * rate);
  long done = 0;
  const double pi = std::acos(-1.0);
  for (bool eos = false; !eos;) {
    // For 0.2 s at 48000 Hz the total is 9600 samples: nine chunks of 1024, one of 384, then n is
    // 0.
    const long n = std::min<long>(1024, total - done);
    if (n > 0) {
      float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      for (long i = 0; i < n; ++i) {
        // The phase comes from done + i, so the wave runs on without a click across chunks.
        const float v = static_cast<float>(amplitude * std::sin(2 * pi * frequency * (done + i) / rate));
        for (int c = 0; c < channels; ++c) buffer[c][i] = v;
      }
      done += n;
    }
    // A count of zero tells the encoder that the input has ended. The last packet then carries
    // e_o_s, which is what stops the outer loop.
    vorbis_analysis_wrote(&vd, static_cast<int>(std::max<long>(n, 0)));
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&vd, &packet)) {
        ogg_stream_packetin(&os, &packet);
        write_pages(os, out, false);
        if (packet.e_o_s) eos = true;
      }
    }
  }
  write_pages(os, out, true);
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  std::fclose(out);
}

}  // namespace test
