/*
 * Loads a folder of JSON files into one Inventory and checks it as a whole. load() sorts the files
 * and passes each to read_file, which appends to the shared lists, so entries of one kind may be
 * spread over several files. Horns and voice clips are expanded here into single sounds, and cars
 * are joined with their separate records. check_unique must run last, since clashes between files
 * show only when all are read. The lookups at the end search the lists from the front and return
 * null when nothing matches.
 */
#include "tools/inventory/Inventory.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

namespace inventory {
namespace {

using nlohmann::json;

// Marked noreturn so that functions ending in a call to it need no return value after it.
[[noreturn]] void fail(const std::filesystem::path& file, const std::string& what) {
  throw std::runtime_error(file.filename().string() + ": " + what);
}

json read_json(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) fail(file, "cannot be read");
  try {
    return json::parse(in);
  } catch (const json::exception& e) {
    fail(file, std::string("bad JSON: ") + e.what());
  }
}

std::string text(const std::filesystem::path& file, const json& e, const char* key) {
  // The whole entry goes into the message, because an entry without its key often has nothing else
  // to find it by.
  if (!e.contains(key) || !e[key].is_string()) fail(file, std::string("entry without \"") + key + "\": " + e.dump());
  return e[key].get<std::string>();
}

// A template because pictures, sounds and skeletons share these two optional fields but no base
// type. An absent key leaves the field unset, which keeps a real number 0 apart from no number.
template <class T>
void take_id(const json& e, T& rec) {
  if (e.contains("name")) rec.name = e["name"].get<std::string>();
  if (e.contains("number")) rec.number = e["number"].get<int>();
}

Picture read_picture(const std::filesystem::path& file, const json& e) {
  Picture p;
  p.file = text(file, e, "file");
  take_id(e, p);
  p.frames = e.value("frames", 1);
  if (e.contains("size")) {
    p.width = e["size"].at(0).get<int>();
    p.height = e["size"].at(1).get<int>();
  }
  if (e.contains("xorig")) p.xorig = e["xorig"].get<double>();
  if (e.contains("yorig")) p.yorig = e["yorig"].get<double>();
  if (!e.contains("art")) fail(file, "picture without \"art\": " + p.file);
  p.art = e["art"];
  p.use = e.value("use", "");
  if (p.frames < 1) fail(file, "frames below 1: " + p.file);
  return p;
}

void read_sounds(const std::filesystem::path& file, const json& d, Inventory& inv) {
  for (const auto& e : d.value("sounds", json::array())) {
    Sound s;
    s.file = text(file, e, "file");
    take_id(e, s);
    s.synth = text(file, e, "synth");
    s.use = e.value("use", "");
    inv.sounds.push_back(s);
  }
  // One pattern stands for a horn per car, numbered from 0. Only the part before <car> is used:
  // with 3 cars, horn_<car>.ogg gives horn_0.ogg, horn_1.ogg and horn_2.ogg.
  if (d.contains("horns")) {
    const auto& h = d["horns"];
    const std::string pattern = text(file, h, "file");
    for (int car = 0; car < h.at("cars").get<int>(); ++car) {
      Sound s;
      s.file = pattern.substr(0, pattern.find("<car>")) + std::to_string(car) + ".ogg";
      s.synth = "horn:" + std::to_string(car);
      s.use = "horn of car " + std::to_string(car);
      inv.sounds.push_back(s);
    }
  }
  if (d.contains("voices")) {
    const auto& v = d["voices"];
    // Makes one sound for each pair of language and clip, so 2 languages and 5 clips give 10. They
    // get neither name nor number, which keeps them out of the manifest.
    for (const auto& [lang, voice] : v.at("languages").items()) {
      inv.voice_languages.push_back(lang);
      for (const auto& [clip, texts] : v.at("clips").items()) {
        // Each clip must be worded in each language; a gap stops the load instead of leaving a
        // clip without words.
        if (!texts.contains(lang)) fail(file, "voice clip \"" + clip + "\" has no text for " + lang);
        Sound s;
        s.file = "sound/" + lang + "/" + clip + ".ogg";
        s.synth = "voice";
        s.voice = voice.get<std::string>();
        s.text = texts[lang].get<std::string>();
        s.use = "voice clip " + clip;
        inv.sounds.push_back(s);
      }
    }
  }
}

// Only the record's first line holds the record, as the game reads it.
void read_car_record(const std::filesystem::path& file, Car& c) {
  std::ifstream in(file);
  std::string first;
  if (!in || !std::getline(in, first)) fail(file, "car record cannot be read");
  json r;
  try {
    r = json::parse(first);
    for (const auto& p : r.at("fixture").at("shape")) c.shape.emplace_back(p.at(0).get<double>(), p.at(1).get<double>());
    // The key has to be spelled this way to match the records.
    for (const auto& w : r.at("whells")) {
      c.wheels.emplace_back(w.at("pos").at(0).get<double>(), w.at("pos").at(1).get<double>());
      c.wheel_radii.push_back(w.at("radius").get<double>());
      // Rounded up, so that the largest wheel is not cut: radii 11.2 and 12.5 give 12 and 13, and
      // 13 stays.
      c.wheel_radius = std::max(c.wheel_radius, int(std::ceil(c.wheel_radii.back())));
    }
    const auto& seat = r.at("driver_pos").at(0);
    // The seat is stored as a length and an angle in degrees, and only the first one is used. The
    // sine is negated: length 10 at 90 degrees becomes about (0, -10).
    const double len = seat.at("len").get<double>(), dir = seat.at("dir").get<double>() * M_PI / 180;
    c.seat = {len * std::cos(dir), -len * std::sin(dir)};
  } catch (const json::exception& e) {
    fail(file, std::string("bad car record: ") + e.what());
  }
}

void read_file(const std::filesystem::path& file, Inventory& inv) {
  const json d = read_json(file);
  for (const auto& e : d.value("pictures", json::array())) inv.pictures.push_back(read_picture(file, e));
  read_sounds(file, d, inv);
  for (const auto& e : d.value("skeletons", json::array())) {
    Skeleton k;
    k.file = text(file, e, "file");
    take_id(e, k);
    k.rig = text(file, e, "rig");
    k.driver = e.value("driver", 0);
    k.animations = e.at("animations").get<std::vector<std::string>>();
    k.use = e.value("use", "");
    inv.skeletons.push_back(k);
  }
  for (const auto& e : d.value("fonts", json::array())) {
    Font f;
    f.name = text(file, e, "name");
    f.size = e.at("size").get<int>();
    f.bold = e.value("bold", false);
    f.families = e.at("families").get<std::vector<std::string>>();
    inv.fonts.push_back(f);
  }
  for (const auto& e : d.value("shaders", json::array())) inv.shaders.push_back(e);
  for (const auto& e : d.value("curves", json::array())) inv.curves.push_back(e);
  for (const auto& e : d.value("cars", json::array())) {
    Car c;
    c.index = e.at("car").get<int>();
    c.style = text(file, e, "style");
    c.color = text(file, e, "color");
    // The pattern is asked for once per car, so a file without cars needs no "records". The 5 is
    // the length of <car>, and the path starts at the folder of this JSON file, not at the data
    // root.
    std::string pattern = text(file, d, "records");
    pattern.replace(pattern.find("<car>"), 5, std::to_string(c.index));
    read_car_record(file.parent_path() / pattern, c);
    inv.cars.push_back(c);
  }
}

// Names, numbers and files must each be unique: the registry looks assets up by them, and two
// generators writing one file would silently overwrite each other.
void check_unique(const Inventory& inv) {
  // Names form one space over pictures, skeletons, sounds and fonts. Numbers form two: pictures
  // and skeletons share the sprite numbers, while a sound may carry the same number as a sprite.
  std::set<std::string> names, files;
  std::set<int> sprite_numbers, sound_numbers;
  auto unique = [](auto& set, const auto& key, const std::string& what) {
    if (!set.insert(key).second) throw std::runtime_error("inventory: duplicate " + what);
  };
  auto check_file = [&](const std::string& f) {
    // The path is checked before it is entered, so a malformed one is reported as such and not as
    // a duplicate.
    if (!safe_relative_path(f)) throw std::runtime_error("inventory: path leaves the data root: " + f);
    unique(files, f, "file " + f);
  };
  for (const auto& p : inv.pictures) {
    check_file(p.file);
    if (p.name) unique(names, *p.name, "name " + *p.name);
    if (p.number) unique(sprite_numbers, *p.number, "sprite number " + std::to_string(*p.number));
  }
  for (const auto& k : inv.skeletons) {
    check_file(k.file);
    if (k.name) unique(names, *k.name, "name " + *k.name);
    if (k.number) unique(sprite_numbers, *k.number, "sprite number " + std::to_string(*k.number));
  }
  for (const auto& s : inv.sounds) {
    check_file(s.file);
    if (s.name) unique(names, *s.name, "name " + *s.name);
    if (s.number) unique(sound_numbers, *s.number, "sound number " + std::to_string(*s.number));
  }
  for (const auto& f : inv.fonts) unique(names, f.name, "name " + f.name);
}

}  // namespace

bool safe_relative_path(const std::string& path) {
  // A backslash is an ordinary character in names on some systems and a separator on others, so it
  // is refused everywhere.
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
  for (const auto& part : std::filesystem::path(path)) {
    const std::string s = part.string();
    if (s.empty() || s == ".." || s == ".") return false;
  }
  // Walking over the parts merges repeated slashes, so a//b can only be found in the text itself.
  return path.find("//") == std::string::npos && path.back() != '/';
}

Inventory load(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  if (files.empty()) throw std::runtime_error("inventory: no JSON files in " + dir.string());
  // Directory order is unspecified; sorting gives the lists, and what is generated from them, the
  // same order on each run.
  std::sort(files.begin(), files.end());
  Inventory inv;
  for (const auto& f : files) read_file(f, inv);
  check_unique(inv);
  return inv;
}

// Pictures without a name are passed over. The pointer leads into the list and goes stale once the
// list grows or the Inventory is gone.
const Picture* Inventory::picture_named(const std::string& name) const {
  for (const auto& p : pictures)
    if (p.name && *p.name == name) return &p;
  return nullptr;
}

const Picture* Inventory::picture_file(const std::string& file) const {
  for (const auto& p : pictures)
    if (p.file == file) return &p;
  return nullptr;
}

const Car* Inventory::car(int index) const {
  for (const auto& c : cars)
    if (c.index == index) return &c;
  return nullptr;
}

}  // namespace inventory
