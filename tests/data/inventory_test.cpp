// The inventory reader refuses entries that would make the registry ambiguous or write outside
// the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tools/inventory/Inventory.h"
#include "tools/inventory/Manifest.h"

namespace {

namespace fs = std::filesystem;

// One inventory text and whether the reader must take it; what is printed when the case fails,
// since all cases share the same two checks.
struct Case {
  const char* what;
  const char* json;
  bool ok;
};

// Puts the text into a fresh folder as its only inventory file. The process id in the name keeps
// test programs running at the same time apart, and emptying the folder first drops what an
// aborted run with the same id left. The name is the same on each call, so only one inventory can
// exist at a time and the caller removes it.
fs::path write_inventory(const std::string& text) {
  const fs::path dir = fs::temp_directory_path() / ("inventory_test_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The unnamed stream closes at the end of this statement, so the text is on disk before the
  // caller loads the folder.
  std::ofstream(dir / "a.json") << text;
  return dir;
}

TEST(Inventory, RejectsAmbiguousOrUnsafeEntries) {
  // The first row is the accepted baseline, so a rejection further down comes from the one thing
  // its row changes. The last row must pass although a picture and a sound both have number 0:
  // numbers only clash within their own kind.
  const Case cases[] = {
      {"one picture", R"({"pictures": [{"name": "spr_a", "number": 4, "file": "sprites/a.png", "size": [4, 4], "art": {"kind": "mask"}}]})", true},
      {"duplicate number", R"({"pictures": [{"name": "spr_a", "number": 4, "file": "a.png", "art": {}}, {"name": "spr_b", "number": 4, "file": "b.png", "art": {}}]})", false},
      {"duplicate name", R"({"pictures": [{"name": "spr_a", "file": "a.png", "art": {}}, {"name": "spr_a", "file": "b.png", "art": {}}]})", false},
      {"duplicate file", R"({"pictures": [{"file": "a.png", "art": {}}, {"file": "a.png", "art": {}}]})", false},
      {"path leaves the root", R"({"pictures": [{"file": "../a.png", "art": {}}]})", false},
      {"absolute path", R"({"pictures": [{"file": "/etc/a.png", "art": {}}]})", false},
      {"no art", R"({"pictures": [{"file": "a.png"}]})", false},
      {"bad JSON", R"({"pictures": [)", false},
      {"sound numbers apart from sprite numbers", R"({"pictures": [{"number": 0, "name": "spr_a", "file": "a.png", "art": {}}], "sounds": [{"number": 0, "name": "snd_a", "file": "a.ogg", "synth": "coin"}]})", true},
  };
  for (const auto& c : cases) {
    const fs::path dir = write_inventory(c.json);
    if (c.ok) {
      EXPECT_NO_THROW(inventory::load(dir)) << c.what;
    } else {
      // Bad JSON must surface as the same exception type as a refused entry, so a caller needs to
      // catch only one.
      EXPECT_THROW(inventory::load(dir), std::runtime_error) << c.what;
    }
    fs::remove_all(dir);
  }
}

TEST(Inventory, ManifestKeepsRegistryEntriesOnly) {
  const fs::path dir = write_inventory(R"({"pictures": [
      {"name": "spr_coin", "number": 126, "file": "sprites/coin.png", "size": [48, 48], "xorig": 24, "yorig": 24, "art": {}},
      {"file": "UI/frame.png", "size": [10, 10], "art": {}}],
    "sounds": [{"number": 0, "name": "snd_coin", "file": "sounds/fx/coin.ogg", "synth": "coin"}],
    "horns": {"file": "sounds/horn/<car>.ogg", "cars": 2, "synth": "horn"}})");
  const auto m = inventory::manifest(inventory::load(dir));
  // The checks below need only m, so the folder goes first and is removed even when an ASSERT ends
  // the test early.
  fs::remove_all(dir);
  ASSERT_EQ(m["sprites"].size(), 1u);  // the picture opened by path stays out
  // The entry names neither frames nor precise, so 1 and false are the defaults filled in; size
  // and art must not be carried over, because the whole object is compared.
  EXPECT_EQ(m["sprites"][0], (nlohmann::json{{"name", "spr_coin"}, {"number", 126}, {"file", "sprites/coin.png"}, {"frames", 1},
                                             {"xorig", 24.0}, {"yorig", 24.0}, {"precise", false}}));
  ASSERT_EQ(m["sounds"].size(), 1u);  // horns are streams opened by path
  EXPECT_EQ(m["sounds"][0]["number"], 0);
}

}  // namespace
