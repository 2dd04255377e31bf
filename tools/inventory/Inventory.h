#pragma once
// The asset inventory: every picture, skeletal sprite, sound and font the game uses, read from
// the JSON files of data/inventory. It is the one list that the art tools generate from, that
// the manifest (assets.json) is written from, and that the data tests check the build against.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace inventory {

struct Picture {
  std::string file;             // path below the data root
  std::optional<std::string> name;
  std::optional<int> number;
  int frames = 1;
  int width = 0, height = 0;    // frame size; 0 when the generator decides it
  std::optional<double> xorig, yorig;
  nlohmann::json art;           // how the generator draws it
  std::string use;
};

struct Sound {
  std::string file;
  std::optional<std::string> name;
  std::optional<int> number;
  std::string synth;            // recipe of the sound generator ("voice" for spoken clips)
  std::string text, voice;      // spoken clips only: the words and the speech voice
  std::string use;
};

struct Skeleton {
  std::string file;
  std::optional<std::string> name;
  std::optional<int> number;
  std::string rig;
  int driver = 0;
  std::vector<std::string> animations;
  std::string use;
};

struct Font {
  std::string name;
  int size = 0;
  bool bold = false;
  std::vector<std::string> families;
};

// A car's look (cars.json) joined with its geometry from the car record: the body outline, the
// wheels and the driver's seat, so that the pictures fit the physics.
struct Car {
  int index = 0;
  std::string style, color;
  int wheel_radius = 0;  // the wheel picture fits the largest wheel
  std::vector<std::pair<double, double>> shape, wheels;
  std::vector<double> wheel_radii;
  std::pair<double, double> seat;  // where the driver figure stands, from the body's origin
};

struct Inventory {
  std::vector<Picture> pictures;
  std::vector<Sound> sounds;    // numbered effects, horns and voice clips
  std::vector<Skeleton> skeletons;
  std::vector<Font> fonts;
  std::vector<Car> cars;
  std::vector<std::string> voice_languages;
  // Shader and curve entries are copied into the manifest as they stand; their files come from
  // the parts of the game that write them.
  std::vector<nlohmann::json> shaders, curves;

  const Picture* picture_named(const std::string& name) const;
  const Picture* picture_file(const std::string& file) const;
  const Car* car(int index) const;
};

// Reads every *.json of the folder; throws std::runtime_error naming the file and the entry on
// anything malformed (a missing key, a duplicate name, number or file, a path leaving the root).
Inventory load(const std::filesystem::path& dir);

// A data-relative path is safe when it is relative, has no "..", and no empty part.
bool safe_relative_path(const std::string& path);

}  // namespace inventory
