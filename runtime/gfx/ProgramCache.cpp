/*
 * Saves linked GL programs as files and gives them back: store() asks the driver for its binary
 * and writes it behind a header, while load() finds the file by the same name, checks the header
 * and lets the driver link from the bytes. A caller marks the program first, then links it, then
 * stores it. Both ways reach the file through file_for(), so the sources passed to load() and
 * store() have to be identical. Failures are quiet: load() gives 0 and store() just returns.
 */
#include "runtime/gfx/ProgramCache.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

#include "runtime/gfx/Gl.h"
#include "runtime/storage/Files.h"

namespace rt {

namespace {

constexpr char kMagic[8] = {'H', 'H', 'P', 'R', 'O', 'G', '1', '\n'};
constexpr std::size_t kMaxProgramBytes = 4u << 20;

struct Header {
  char magic[8];
  std::uint32_t format;
  std::uint32_t length;
  std::uint64_t checksum;
};

// A driver may have all three entry points and still offer no binary format, so the count is asked
// for as well.
bool can_cache() {
  const auto& g = gl::api();
  if (!g.ProgramParameteri || !g.GetProgramBinary || !g.ProgramBinary) return false;
  GLint formats = 0;
  g.GetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  return formats > 0;
}

// GetString may give null, for example with no current context, and a std::string must not be
// built from null.
std::string driver_string(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(gl::api().GetString(name));
  return text ? text : "";
}

}  // namespace

// Passing one result as the next seed hashes the two pieces as if joined; file_for() chains its
// parts this way.
std::uint64_t fnv1a(std::string_view bytes, std::uint64_t seed) {
  std::uint64_t h = seed;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

std::filesystem::path ProgramCache::file_for(std::string_view vertex_source, std::string_view fragment_source) const {
  // Each part is hashed after the length of the one before, so "ab"+"c" and "a"+"bc" differ.
  std::uint64_t h = fnv1a(driver_string(GL_VENDOR));
  for (const std::string& part : {driver_string(GL_RENDERER), driver_string(GL_VERSION), std::string(vertex_source),
                                  std::string(fragment_source)})
    h = fnv1a(part, fnv1a(std::to_string(part.size()), h));
  char name[32];
  // Sixteen hex digits and ".bin" make 20 characters, which fit in name with the closing zero.
  std::snprintf(name, sizeof name, "%016llx.bin", static_cast<unsigned long long>(h));
  return folder_ / name;
}

void ProgramCache::mark_retrievable(unsigned program) {
  if (can_cache()) gl::api().ProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
}

unsigned ProgramCache::load(std::string_view vertex_source, std::string_view fragment_source) const {
  if (!enabled() || !can_cache()) return 0;
  auto bytes = read_file_bounded(file_for(vertex_source, fragment_source), sizeof(Header) + kMaxProgramBytes,
                                 Links::refuse);
  if (!bytes || bytes->size() < sizeof(Header)) return 0;
  Header h;
  // Copied out, since the bytes of a string need not be aligned for a Header.
  std::memcpy(&h, bytes->data(), sizeof h);
  const std::string_view body = std::string_view(*bytes).substr(sizeof h);
  if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.length != body.size() || fnv1a(body) != h.checksum)
    return 0;
  const auto& g = gl::api();
  GLuint program = g.CreateProgram();
  g.ProgramBinary(program, h.format, body.data(), static_cast<GLsizei>(body.size()));
  GLint ok = 0;
  // Bytes with a good checksum can still be refused by the driver, and only the link status tells.
  g.GetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok) return program;
  g.DeleteProgram(program);
  return 0;
}

void ProgramCache::store(unsigned program, std::string_view vertex_source, std::string_view fragment_source) const {
  if (!enabled() || !can_cache()) return;
  const auto& g = gl::api();
  GLint length = 0;
  g.GetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
  if (length <= 0 || static_cast<std::size_t>(length) > kMaxProgramBytes) return;
  std::string body(static_cast<std::size_t>(length), '\0');
  GLenum format = 0;
  GLsizei written = 0;
  g.GetProgramBinary(program, length, &written, &format, body.data());
  if (written <= 0) return;
  // The driver may write less than it announced; length and checksum must cover just the bytes
  // that go into the file, or load() would reject it.
  body.resize(static_cast<std::size_t>(written));
  Header h;
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  h.format = format;
  h.length = static_cast<std::uint32_t>(body.size());
  h.checksum = fnv1a(body);
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  // Written beside and renamed over, so that a reader never meets half a file; not synced,
  // as a file lost to a crash only costs a compilation.
  const auto file = file_for(vertex_source, fragment_source);
  auto temporary = file;
  // The process id keeps two running copies from writing into the same temporary file.
  temporary += ".tmp" + std::to_string(::getpid());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&h), sizeof h);
    out.write(body.data(), static_cast<std::streamsize>(body.size()));
    if (!out) {
      out.close();
      std::filesystem::remove(temporary, ec);
      return;
    }
  }
  std::filesystem::rename(temporary, file, ec);
  if (ec) std::filesystem::remove(temporary, ec);
}

}  // namespace rt
