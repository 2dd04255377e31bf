// Every asset of the inventory is in the built data folder and loads: pictures decode at their
// size, skeletal sprites have their animations and images, the manifest lists the registry's
// entries, and each font finds an installed family.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <png.h>
#include <vorbis/vorbisfile.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "tools/inventory/Inventory.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kData = HILLHOP_BUILD_DATA_DIR;

// Loads the inventory on the first call and keeps it for the life of the process, so the tests
// share one copy.
const inventory::Inventory& inv() {
  static const inventory::Inventory i = inventory::load(HILLHOP_INVENTORY_DIR);
  return i;
}

// Decodes a whole PNG; returns its size, or {0, 0} when it does not decode.
std::pair<int, int> decode_png(const fs::path& file) {
  png_image image{};
  // libpng refuses an image struct whose version is not set before the first call.
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return {0, 0};
  // The format has to be chosen before the buffer is sized, because PNG_IMAGE_SIZE works from it:
  // 10 by 4 pixels in RGBA take 160 bytes. The row stride of 0 passed below means tightly packed
  // rows.
  image.format = PNG_FORMAT_RGBA;
  std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {0, 0};
  return {int(image.width), int(image.height)};
}

// A file that is missing or malformed makes parse throw, which fails the calling test.
json read_json(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in);
}

TEST(BuiltAssets, EveryPictureDecodesAtItsSize) {
  for (const auto& p : inv().pictures) {
    const auto [w, h] = decode_png(kData / p.file);
    // This must come before the strip check, since 0 % frames is 0 and a missing picture would
    // pass it. Being an ASSERT, it also ends the test at the first bad picture.
    ASSERT_GT(w, 0) << p.file << " is missing or does not decode";
    EXPECT_EQ(w % p.frames, 0) << p.file << ": strip width is not a whole number of frames";
    // Entries without a positive width have no size to compare, so they get only the frame check.
    // With one, a strip of 4 frames 50 wide must be 200 wide.
    if (p.width > 0) {
      EXPECT_EQ(w, p.width * p.frames) << p.file;
      EXPECT_EQ(h, p.height) << p.file;
    }
  }
}

// Decodes a whole Ogg Vorbis file; returns its length in seconds, or -1 when it does not decode.
double decode_ogg(const fs::path& file) {
  OggVorbis_File vf;
  if (ov_fopen(file.c_str(), &vf) != 0) return -1;
  const vorbis_info* info = ov_info(&vf, -1);
  long frames = 0;
  char buf[16384];
  for (int section; ;) {
    // Asks for signed 16-bit little-endian samples. The result is a byte count, 0 at the end of
    // the stream or negative on an error.
    const long n = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section);
    // Marks the error before the loop ends, so that a damaged file is not taken for a short one.
    if (n < 0) frames = -1;
    if (n <= 0) break;
    // A frame holds one 2-byte sample per channel: 4096 bytes of stereo are 1024 frames.
    frames += n / (2 * info->channels);
  }
  const double seconds = frames < 0 ? -1 : double(frames) / info->rate;
  ov_clear(&vf);
  return seconds;
}

TEST(BuiltAssets, EverySoundDecodes) {
  std::set<std::string> languages;
  for (const auto& s : inv().sounds) {
    const double seconds = decode_ogg(kData / s.file);
    EXPECT_GT(seconds, 0.02) << s.file << " is missing, empty or does not decode";
    if (s.number == 12) {
      EXPECT_GE(seconds, 30) << "the background music loop is shorter than 30 s";
    }
    // The folder holding the file names the language, so sound/de/x.ogg would add de. The slash in
    // the prefix keeps files under sounds/ out.
    if (s.file.rfind("sound/", 0) == 0) languages.insert(fs::path(s.file).parent_path().filename().string());
  }
  for (const char* lang : {"de", "en", "es", "fr", "it", "ru", "ar"}) EXPECT_TRUE(languages.count(lang)) << "no voice pack " << lang;
  EXPECT_TRUE(fs::exists(kData / "sounds/horn/0.ogg")) << "car 0's horn is every car's fallback";
}

TEST(BuiltAssets, SkeletonsHaveTheirAnimationsAndImages) {
  for (const auto& k : inv().skeletons) {
    SCOPED_TRACE(k.file);
    const json j = read_json(kData / k.file);
    // Has to stop the test here: j is const, and operator[] on a const object is undefined for a
    // missing key.
    ASSERT_TRUE(j.contains("bones") && j.contains("slots") && j.contains("animations"));
    std::set<std::string> bones;
    for (const auto& b : j["bones"]) {
      const std::string parent = b["parent"];
      // Bones are added to the set as they are read, so this finds a parent only if it was listed
      // earlier. A bone with an empty parent passes as a root.
      EXPECT_TRUE(parent.empty() || bones.count(parent)) << "bone " << b["name"] << " comes before its parent";
      bones.insert(b["name"].get<std::string>());
    }
    std::set<std::string> images;
    for (const auto& s : j["slots"]) {
      EXPECT_TRUE(bones.count(s["bone"].get<std::string>())) << "slot " << s["name"];
      images.insert(s["image"].get<std::string>());
    }
    for (const auto& name : k.animations) {
      ASSERT_TRUE(j["animations"].contains(name)) << name;
      const auto& a = j["animations"][name];
      EXPECT_GT(a["length"].get<double>(), 0) << name;
      // Both parts are optional and default to an empty object. They are held in named variables
      // because items() refers to the object it is called on, and a temporary would be gone before
      // the loop ran.
      const json animated = a.value("bones", json::object()), slotted = a.value("slots", json::object());
      for (const auto& [bone, keys] : animated.items()) EXPECT_TRUE(bones.count(bone)) << name << " animates no bone " << bone;
      // Slot keys can switch to images that no slot starts with, so these join the set and are
      // decoded below as well.
      for (const auto& [slot, keys] : slotted.items())
        for (const auto& key : keys)
          if (key.contains("image")) images.insert(key["image"].get<std::string>());
    }
    for (const auto& image : images) {
      EXPECT_TRUE(inventory::safe_relative_path(image)) << image;
      EXPECT_GT(decode_png(kData / image).first, 0) << image;
    }
  }
}

TEST(BuiltAssets, ManifestListsTheRegistryAndItsFilesExist) {
  const json m = read_json(kData / "assets.json");
  size_t named = 0;
  // Only pictures with a name count towards the manifest's sprites; each adds 1, the others 0.
  for (const auto& p : inv().pictures) named += p.name.has_value();
  EXPECT_EQ(m["sprites"].size(), named);
  std::set<int> sound_numbers;
  for (const auto& s : m["sounds"]) sound_numbers.insert(s["number"].get<int>());
  for (int n = 0; n <= 28; ++n) EXPECT_TRUE(sound_numbers.count(n)) << "sound " << n;
  for (const char* kind : {"sprites", "skeletons"})
    for (const auto& e : m[kind]) {
      const std::string file = e["file"];
      EXPECT_TRUE(inventory::safe_relative_path(file) && fs::exists(kData / file)) << file;
    }
  for (int number : {4, 25, 140, 126, 70, 169, 167, 164, 56, 77, 53}) {
    bool found = false;
    // Entries without a number read as -1, which matches none of the numbers looked for.
    for (const auto& e : m["sprites"]) found |= e.value("number", -1) == number;
    EXPECT_TRUE(found) << "sprite " << number;
  }
}

TEST(BuiltAssets, EveryFontFindsAnInstalledFamily) {
  ASSERT_TRUE(FcInit());
  for (const auto& f : inv().fonts) {
    bool found = false;
    // The families are alternatives: one installed family is enough for the font to pass.
    for (const auto& family : f.families) {
      FcPattern* pat = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), nullptr);
      FcObjectSet* os = FcObjectSetBuild(FC_FAMILY, nullptr);
      // FcFontList returns only fonts that match the pattern, whereas a FcFontMatch query would
      // offer the nearest substitute and hide a missing family. The set, the object set and the
      // pattern belong to the caller and are freed on each pass.
      FcFontSet* set = FcFontList(nullptr, pat, os);
      found |= set && set->nfont > 0;
      if (set) FcFontSetDestroy(set);
      FcObjectSetDestroy(os);
      FcPatternDestroy(pat);
    }
    EXPECT_TRUE(found) << f.name;
  }
  FcFini();  // releases fontconfig's own caches, which the leak checker would count
}

}  // namespace
