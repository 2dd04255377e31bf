// levelgen TEXTURES.json SOURCE.json OUT.txt — builds one map file from one level source.
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "runtime/storage/Files.h"
#include "tools/levelgen/LevelBuilder.h"

namespace {

nlohmann::json read_json(const char* file) {
  auto text = rt::read_text_file(file);
  if (!text) throw std::runtime_error(std::string(file) + ": cannot be read");
  try {
    // The parser's message does not name the file, so the catch below puts the path in front; main
    // reads two JSON files and either may fail.
    return nlohmann::json::parse(*text);
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(std::string(file) + ": " + e.what());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: levelgen TEXTURES.json SOURCE.json OUT.txt\n");
    return 2;
  }
  try {
    // A file without a "textures" key yields a null value here, which the TextureTable constructor
    // rejects as not an object.
    const levelgen::LevelBuilder builder{
        levelgen::TextureTable(read_json(argv[1]).value("textures", nlohmann::json()))};
    const auto bytes = builder.build(read_json(argv[2]));
    // The map is complete in memory before this call, so a source that fails to build leaves
    // OUT.txt as it was.
    if (!rt::write_text_file(argv[3], std::string(bytes.begin(), bytes.end())))
      throw std::runtime_error(std::string(argv[3]) + ": cannot be written");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "levelgen: %s: %s\n", argv[2], e.what());
    return 1;
  }
  return 0;
}
