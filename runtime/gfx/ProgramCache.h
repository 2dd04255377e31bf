#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace rt {

// Linked shader programs kept on disk between runs, as the driver hands them out. A program
// taken from here skips the shader compiler, which on a software driver also keeps the
// compiler's tables (several megabytes) out of the game's memory.
//
// A file names the program by a hash of its sources and the driver that made it; its header
// carries its length and a checksum, so a torn or foreign file is never handed to the driver,
// and a program the driver refuses (it changed since) is simply compiled again. Nothing here
// is the player's: a lost file costs one compilation.
class ProgramCache {
 public:
  ProgramCache() = default;  // keeps nothing
  explicit ProgramCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  bool enabled() const { return !folder_.empty(); }
  // A linked program made from these sources in an earlier run; 0 when there is none the
  // driver takes.
  unsigned load(std::string_view vertex_source, std::string_view fragment_source) const;
  // Keeps a linked program (made with the retrievable hint) for later runs.
  void store(unsigned program, std::string_view vertex_source, std::string_view fragment_source) const;
  // Call before linking a program to be stored.
  static void mark_retrievable(unsigned program);

  std::filesystem::path file_for(std::string_view vertex_source, std::string_view fragment_source) const;

 private:
  std::filesystem::path folder_;
};

// Where the renderer of a world keeps its programs; empty (the default, and in tests): nowhere.
struct ProgramCacheFolder {
  std::filesystem::path folder;
};

// FNV-1a over the bytes, continuing from seed.
std::uint64_t fnv1a(std::string_view bytes, std::uint64_t seed = 14695981039346656037ull);

}  // namespace rt
