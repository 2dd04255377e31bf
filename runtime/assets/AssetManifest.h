#pragma once
#include <array>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class World;

// The build's list of everything the game shows and plays (assets.json in the data root).
// Numbered entries are the numbers the game uses; named-only ones get ids from the registry.
struct SpriteEntry {
  std::string name;
  std::optional<int> number;
  std::string file;  // relative to the data root
  int frames = 1;
  std::optional<double> xorig, yorig;      // default: the frame's centre
  std::optional<std::array<int, 4>> bbox;  // left, top, right, bottom; default: the opaque pixels
  bool precise = false;
};
struct SoundEntry {
  std::string name;
  std::optional<int> number;
  std::string file;
};
struct FontEntry {
  std::string name;
  int size = 24;
  bool bold = false;
  std::vector<std::string> families;  // preferred families; scripts they lack come from elsewhere
};
struct SkeletonEntry {
  std::string name;
  std::optional<int> number;
  std::string file;
};
struct ShaderEntry {
  std::string name;
  std::string vertex;  // empty: the built-in vertex stage
  std::string fragment;
};
struct CurveEntry {
  std::string name;
  std::string file;
};

struct AssetManifest {
  std::vector<SpriteEntry> sprites;
  std::vector<SoundEntry> sounds;
  std::vector<FontEntry> fonts;
  std::vector<SkeletonEntry> skeletons;
  std::vector<ShaderEntry> shaders;
  std::vector<CurveEntry> curves;
  // One line per entry that was left out (no name, a path leaving the data root, a number
  // taken twice, a wrong type).
  std::vector<std::string> problems;
};

// Reads what it can: a bad entry is dropped (and named in problems), never the whole list.
AssetManifest parse_asset_manifest(const nlohmann::json& doc);
// The text of assets.json; none, with the reason in *problem, when it is no JSON or nests too deep.
std::optional<AssetManifest> parse_asset_list(std::string_view text, std::string* problem = nullptr);

// The manifest of a world's data root, read on first use; empty (with one log line) when
// the file is missing or is not JSON.
const AssetManifest& asset_manifest(World& world);

}  // namespace rt
