/*
 * Times loading the largest built map at two levels: the whole way from file to decoded meshes,
 * and the JSON parse alone, once by the library and once by read_plain_json. One function picks
 * the input for all three, so the figures concern the same file. The full load reads the file
 * again in each iteration, while the parsers get their text cut out beforehand.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "race/map/MapFile.h"
#include "race/map/MapJsonReader.h"
#include "race/map/MapWalk.h"
#include "runtime/storage/Files.h"

namespace {

namespace fs = std::filesystem;

// Largest means bytes on disk; on a tie the first file visited stays. If the folder cannot be
// opened, ec takes the error, the loop has nothing to visit and the path comes back empty.
fs::path largest_map() {
  fs::path best;
  std::uintmax_t size = 0;
  std::error_code ec;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(HILLHOP_BUILD_DATA_DIR) / "maps", ec))
    if (entry.is_regular_file() && entry.file_size() > size) size = entry.file_size(), best = entry.path();
  return best;
}

// A track from its file to checked records and decoded meshes, as the race loads it.
void BM_LoadLargestTrack(benchmark::State& state) {
  const fs::path file = largest_map();
  if (file.empty()) {
    state.SkipWithError("no built maps");
    return;
  }
  std::size_t vertices = 0;
  for (auto _ : state) {
    auto read = race::MapFile::read(file);
    if (!read) {
      state.SkipWithError(read.error.c_str());
      return;
    }
    // Reset per iteration so that the label shows the vertices of one load, not a sum over the
    // run.
    vertices = 0;
    race::walk_map_records(read.map->root(),
                           [&](const nlohmann::json& rec, race::RecordKind kind, const nlohmann::json&) {
                             if (kind != race::RecordKind::ground) return;
                             vertices += read.map->mesh(rec).size();
                             // In place, as the terrain reads them (a copy would be timed too).
                             auto roads = rec.find("_roads");
                             if (roads == rec.end() || !roads->is_array()) return;
                             for (const auto& road : *roads) vertices += read.map->mesh(road).size();
                           });
    benchmark::DoNotOptimize(vertices);
  }
  state.SetLabel(file.filename().string() + ", " + std::to_string(fs::file_size(file)) + " bytes, " +
                 std::to_string(vertices) + " vertices");
}
BENCHMARK(BM_LoadLargestTrack)->Unit(benchmark::kMillisecond);

// The JSON text of the largest track, for the two readers side by side.
std::string largest_track_text() {
  const auto bytes = rt::read_text_file(largest_map());
  if (!bytes || bytes->size() < race::MapFile::kHeaderBytes) return {};
  std::uint64_t length = 0;
  // The length is stored lowest byte first, so the loop starts from byte 7: bytes 10 27 in hex
  // followed by zeros give 0x2710, or 10000. The cast to uint8_t stops bytes above 0x7F from being
  // sign-extended into the upper bits.
  for (int i = 7; i >= 0; --i) length = (length << 8) | static_cast<std::uint8_t>((*bytes)[i]);
  return bytes->substr(race::MapFile::kHeaderBytes, length);
}

void BM_TrackJsonByLibrary(benchmark::State& state) {
  const std::string text = largest_track_text();
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
}
BENCHMARK(BM_TrackJsonByLibrary)->Unit(benchmark::kMillisecond);

void BM_TrackJsonByQuickReader(benchmark::State& state) {
  const std::string text = largest_track_text();
  for (auto _ : state) benchmark::DoNotOptimize(race::read_plain_json(text));
}
BENCHMARK(BM_TrackJsonByQuickReader)->Unit(benchmark::kMillisecond);

}  // namespace
