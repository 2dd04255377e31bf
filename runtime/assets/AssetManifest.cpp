/*
 * Turns the JSON asset list into typed entries, dropping bad ones and keeping a line about each
 * problem. Every section goes through read_section, which gives each record its own Reader and
 * keeps the item only if no field failed. Once all sections are read, clashing or out-of-range
 * numbers are weeded out. asset_manifest does this once per world, keeps the result in the world's
 * state and logs the problems.
 */
#include "runtime/assets/AssetManifest.h"

#include <climits>
#include <nlohmann/json.hpp>
#include <set>
#include <type_traits>

#include "runtime/core/World.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/JsonText.h"
#include "runtime/storage/StoragePaths.h"

namespace rt {

namespace {

using json = nlohmann::json;

// The game's own asset numbers are small; a larger one is a slip that would make the sprite
// table that large.
constexpr int kLargestNumber = 65535;

// Whether a number can be held as an int without wrapping (or undefined conversion).
bool fits_int(const json& v) {
  // The unsigned case has to come first, because the JSON library also counts unsigned values as
  // integers. Read as a signed 64-bit number, 18446744073709551615 would become -1 and pass.
  if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX);
  if (v.is_number_integer()) return v.get<std::int64_t>() >= INT_MIN && v.get<std::int64_t>() <= INT_MAX;
  // A value that is not a number at all gives false here, which the bbox check relies on.
  return v.is_number_float() && v.get<double>() >= INT_MIN && v.get<double>() <= INT_MAX;
}

// Reads the fields of one record. A getter that fails notes the problem and returns an empty
// value, so the fill function can run to its end without checks, and read_section looks at ok once
// afterwards. It holds references to the record and the problem list, so it must not outlive them.
struct Reader {
  const json& entry;
  std::string section;
  std::size_t index;
  std::vector<std::string>& problems;
  bool ok = true;

  void fail(const std::string& why) {
    // Only the first failure of a record is reported, for instance: sprites[3]: missing "name".
    if (ok) problems.push_back(section + "[" + std::to_string(index) + "]: " + why);
    ok = false;
  }
  std::string text(const char* key, bool required) {
    auto it = entry.find(key);
    // An explicit null counts as a missing key.
    if (it == entry.end() || it->is_null()) {
      if (required) fail(std::string("missing \"") + key + "\"");
      return {};
    }
    if (!it->is_string()) {
      fail(std::string("\"") + key + "\" is not a text");
      return {};
    }
    return it->get<std::string>();
  }
  std::string path(const char* key, bool required) {
    std::string p = text(key, required);
    // A path that fails is still returned, but the failure keeps the whole entry out of the list.
    if (!p.empty() && !is_contained_relative(p))
      fail(std::string("\"") + key + "\" leaves the data folder: " + p);
    return p;
  }
  template <class T>
  std::optional<T> number(const char* key) {
    auto it = entry.find(key);
    if (it == entry.end() || it->is_null()) return std::nullopt;
    if (!it->is_number()) {
      fail(std::string("\"") + key + "\" is not a number");
      return std::nullopt;
    }
    // The range matters only when the result is an int. A fraction is accepted and cut, so 2.7
    // read as an int gives 2.
    if (std::is_integral_v<T> && !fits_int(*it)) {
      fail(std::string("\"") + key + "\" is out of range");
      return std::nullopt;
    }
    return it->get<T>();
  }
  // Stricter than number: a value written as 2.0 is refused, since asset numbers must be whole and
  // not rounded into one another.
  std::optional<int> integer(const char* key) {
    auto it = entry.find(key);
    if (it == entry.end() || it->is_null()) return std::nullopt;
    if (!it->is_number_integer()) {
      fail(std::string("\"") + key + "\" is not a whole number");
      return std::nullopt;
    }
    if (!fits_int(*it)) {
      fail(std::string("\"") + key + "\" is out of range");
      return std::nullopt;
    }
    return it->get<int>();
  }
  // Numbers other than 0 count as true. A null is a failure here, while the other getters treat it
  // as missing.
  bool flag(const char* key) {
    auto it = entry.find(key);
    if (it == entry.end()) return false;
    if (it->is_boolean()) return it->get<bool>();
    if (it->is_number()) return it->get<double>() != 0;
    fail(std::string("\"") + key + "\" is not a flag");
    return false;
  }
};

template <class T, class Fill>
void read_section(const json& doc, const char* section, std::vector<T>& out,
                  std::vector<std::string>& problems, Fill fill) {
  auto it = doc.find(section);
  // A section that is absent is no problem and leaves the list empty; one of the wrong type costs
  // only that section.
  if (it == doc.end()) return;
  if (!it->is_array()) {
    problems.push_back(std::string(section) + ": not a list");
    return;
  }
  for (std::size_t i = 0; i < it->size(); ++i) {
    const json& e = (*it)[i];
    Reader r{e, section, i, problems};
    if (!e.is_object()) {
      r.fail("not a record");
      continue;
    }
    T item;
    fill(r, item);
    if (r.ok) out.push_back(std::move(item));
  }
}

// A number may be given to one asset of a kind only; a second claim is dropped.
template <class T>
void drop_taken_numbers(std::vector<T>& items, const char* section, std::vector<std::string>& problems) {
  std::set<int> taken;
  std::erase_if(items, [&](const T& item) {
    // Entries without a number cannot clash and always stay.
    if (!item.number) return false;
    // The tests run in this order, so a number out of range is never entered as taken. For the
    // numbers 5, 5 and -1 the first entry stays, the second "is already taken" and the third "is
    // negative".
    const char* fault = *item.number < 0                     ? "is negative"
                        : *item.number > kLargestNumber      ? "is too large"
                        : !taken.insert(*item.number).second ? "is already taken"
                                                             : nullptr;
    if (fault)
      problems.push_back(std::string(section) + " \"" + item.name + "\": number " +
                         std::to_string(*item.number) + " " + fault);
    return fault != nullptr;
  });
}

}  // namespace

AssetManifest parse_asset_manifest(const json& doc) {
  AssetManifest m;
  if (!doc.is_object()) {
    m.problems.push_back("the asset list is not a JSON object");
    return m;
  }
  read_section(doc, "sprites", m.sprites, m.problems, [](Reader& r, SpriteEntry& s) {
    s.name = r.text("name", true);
    s.number = r.integer("number");
    s.file = r.path("file", true);
    // A missing count means one frame, and 0 or a negative count is raised to one.
    s.frames = std::max(1, r.number<int>("frames").value_or(1));
    s.xorig = r.number<double>("xorig");
    s.yorig = r.number<double>("yorig");
    s.precise = r.flag("precise");
    auto b = r.entry.find("bbox");
    if (b != r.entry.end() && !b->is_null()) {
      // The box needs exactly four numbers that fit an int, and fractions are cut. Anything else
      // but null drops the sprite, so a malformed box is not mistaken for an absent one.
      if (b->is_array() && b->size() == 4 && std::all_of(b->begin(), b->end(), fits_int))
        s.bbox = std::array<int, 4>{(*b)[0].get<int>(), (*b)[1].get<int>(), (*b)[2].get<int>(),
                                    (*b)[3].get<int>()};
      else
        r.fail("\"bbox\" is not four numbers");
    }
  });
  read_section(doc, "sounds", m.sounds, m.problems, [](Reader& r, SoundEntry& s) {
    s.name = r.text("name", true);
    s.number = r.integer("number");
    s.file = r.path("file", true);
  });
  read_section(doc, "fonts", m.fonts, m.problems, [](Reader& r, FontEntry& f) {
    f.name = r.text("name", true);
    // A missing size becomes 24, and 0 or less becomes 1.
    f.size = std::max(1, r.number<int>("size").value_or(24));
    f.bold = r.flag("bold");
    auto fam = r.entry.find("families");
    // Families are read leniently: a value that is no list is ignored and members that are not
    // text are skipped, without losing the font.
    if (fam != r.entry.end() && fam->is_array())
      for (const auto& v : *fam)
        if (v.is_string()) f.families.push_back(v.get<std::string>());
  });
  read_section(doc, "skeletons", m.skeletons, m.problems, [](Reader& r, SkeletonEntry& s) {
    s.name = r.text("name", true);
    s.number = r.integer("number");
    s.file = r.path("file", true);
  });
  read_section(doc, "shaders", m.shaders, m.problems, [](Reader& r, ShaderEntry& s) {
    s.name = r.text("name", true);
    s.vertex = r.path("vertex", false);
    s.fragment = r.path("fragment", true);
  });
  read_section(doc, "curves", m.curves, m.problems, [](Reader& r, CurveEntry& c) {
    c.name = r.text("name", true);
    c.file = r.path("file", true);
  });
  // Each kind is checked on its own, so a sprite and a skeleton with the same number both pass
  // here.
  drop_taken_numbers(m.sprites, "sprites", m.problems);
  drop_taken_numbers(m.sounds, "sounds", m.problems);
  drop_taken_numbers(m.skeletons, "skeletons", m.problems);
  return m;
}

namespace {
struct ManifestState {
  bool read = false;
  AssetManifest manifest;
};
}  // namespace

std::optional<AssetManifest> parse_asset_list(std::string_view text, std::string* problem) {
  auto doc = parse_json(text, problem);
  if (!doc) return std::nullopt;
  return parse_asset_manifest(*doc);
}

const AssetManifest& asset_manifest(World& world) {
  auto& st = world.state<ManifestState>();
  if (st.read) return st.manifest;
  // Set before the attempt, so a file that cannot be read is tried and logged once and later calls
  // return the empty manifest.
  st.read = true;
  auto file = world.state<StoragePaths>().data_file("assets.json");
  // This wording is used as it stands when the path is refused, because then no read takes place
  // to supply another reason.
  std::string problem = "is outside the data folder";
  auto text = file ? read_file_bounded(*file, kMaxListBytes, Links::follow, &problem) : std::nullopt;
  if (!text) {
    world.log().line("assets: assets.json " + problem + "; every picture is the placeholder");
    return st.manifest;
  }
  auto manifest = parse_asset_list(*text, &problem);
  if (!manifest) {
    world.log().line("assets: assets.json " + problem + "; every picture is the placeholder");
    return st.manifest;
  }
  st.manifest = std::move(*manifest);
  // Entry problems are logged after the manifest is stored; they do not stop the good entries from
  // being used.
  for (const auto& p : st.manifest.problems) world.log().line("assets: " + p);
  return st.manifest;
}

}  // namespace rt
