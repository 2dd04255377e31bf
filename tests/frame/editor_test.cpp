/*
 * Exercises the layout editor against scratch copies of two position tables: dialogs are opened in
 * a simulated game, Tab switches edit mode, simulated touches drag the elements, and Home writes
 * their places back into the table rows. Project makes the copies, and the Editor fixture hands
 * their folder to the game as project_directory, from which the tables are found again when rows
 * are written. The last two tests need no game: they call the project folder lookup and the row
 * formatting directly.
 */
#include <gtest/gtest.h>

#include "frame/dialogs/dlg.h"
#include "frame/dialogs/dlg_btn.h"
#include "frame/dialogs/dlg_pic.h"
#include "frame/dialogs/dlg_text.h"
#include "frame/dialogs/position_tables.h"
#include "frame/editor/layout_editor.h"
#include "frame/screens/room_numbers.h"
#include "frame/stores/text_files.h"
#include "frame/touch/mtPool.h"
#include "runtime/core/Launch.h"
#include "support/GameHarness.h"

namespace frame::test {
namespace {

namespace fs = std::filesystem;

// A project folder holding copies of the shipped table sources.
struct Project {
  // Every write goes to this temporary folder, so the shipped tables stay as they are and can be
  // copied afresh for the next test.
  rt::TempDir dir;
  // Keeps the scripts/<name>/<name>.tbl layout below the folder, as position_table_file looks
  // there. Only the text and picture tables are copied. A copy that fails throws, so a missing
  // source stops the test before its body runs.
  Project() {
    for (const char* name : {"get_text_pos", "get_pic_pos"}) {
      auto rel = fs::path("scripts") / name / (std::string(name) + ".tbl");
      fs::create_directories(dir.path() / rel.parent_path());
      fs::copy_file(fs::path(HILLHOP_SOURCE_DIR) / "frame" / rel, dir.path() / rel);
    }
  }
  // Reads the file anew on each call, so a test can hold the text from before a save and compare
  // it with the text after.
  std::string text(PositionTable t) const {
    return file_read_text(position_table_file(dir.path().string(), t));
  }
};

// A menu room in a developer's game, with a touch pool and a project folder, ready for a dialog to
// be opened.
class Editor : public ::testing::Test {
 protected:
  void SetUp() override {
    g.world().state<rt::Launch>().developer = true;  // the editor is for the game's makers
    g.data().add_frame_pictures();
    g.platform.sizes["spr_no_signal_frame.png"] = support::FakePlatform::box(700, 400);
    // Each text index gets its own fake sprite, so index 2 becomes "text2" and no real text has to
    // be rendered.
    g.links().spr_text = [this](rt::World&, int i) { return g.platform.named("text" + std::to_string(i)); };
    g.enter(room::menu);
    g.world().create<mtPool>(1, 1, -1);
    g.state().project_directory = project.dir.path().string();
  }
  void open(const std::string& name) {
    open_dialog(g.world(), name);
    g.h().step();
  }
  // Declared before the game, so it is destroyed after it: the folder exists for as long as the
  // game could write there.
  Project project;
  support::GameHarness g;
};

// Tab flips each element's own flag instead of setting one shared mode. The elements of "no_inet"
// go 0, 1, 0, while those of "exit", opened between the two key presses, start at 0 and go to 1.
TEST_F(Editor, TabTogglesEditModeOnlyForElementsPresent) {
  open("no_inet");
  g.h().key_tap(rt::key::tab);
  for (auto* t : g.world().all<dlg_text>()) EXPECT_EQ(t->dev_mode, 1);
  for (auto* b : g.world().all<dlg_btn>()) EXPECT_EQ(b->dev_mode, 1);
  open("exit");  // opened while edit mode is on for the old elements
  auto texts = g.world().all<dlg_text>();
  EXPECT_EQ(texts.back()->dev_mode, 0);
  g.h().key_tap(rt::key::tab);
  EXPECT_EQ(texts.front()->dev_mode, 0);
  EXPECT_EQ(texts.back()->dev_mode, 1);
}

TEST_F(Editor, InEditModeAButtonDragsInsteadOfPressingAndTheVeilStillCloses) {
  open("no_inet");
  g.h().key_tap(rt::key::tab);
  auto* ok = g.world().all<dlg_btn>()[0];
  double x0 = ok->x, y0 = ok->y;
  // The press lands 5 units inside the button's position and the move ends at +105, +48. The grab
  // offset is kept, so the button travels 100 and 43 instead of jumping to the finger.
  g.h().press(0, x0 + 5, y0 + 5);
  g.h().step();
  g.h().move(0, x0 + 105, y0 + 48);
  g.h().step();
  EXPECT_EQ(ok->btn_pos, 0);
  EXPECT_EQ(g.platform.count_played(8), 0);
  EXPECT_DOUBLE_EQ(ok->x, x0 + 100);
  EXPECT_DOUBLE_EQ(ok->y, y0 + 43);
  g.h().release(0, x0 + 105, y0 + 48);
  // Ten frames leave time for a press action to run, had the release started one.
  g.h().step(10);
  EXPECT_TRUE(g.world().exists<dlg>());  // its action never ran
  // A tap at (20, 20) falls outside the dialog's frame, on the veil, which edit mode does not
  // disable.
  g.h().tap(0, 20, 20);
  EXPECT_FALSE(g.world().exists<dlg>());
}

TEST_F(Editor, DraggedElementsSnapToTheCentreLineAndToOtherButtons) {
  open("rate_us");
  g.h().key_tap(rt::key::tab);
  auto* text = g.world().all<dlg_text>()[0];
  g.h().press(0, text->x, text->y);
  g.h().step();
  // The finger goes 12 sideways and 30 down. The sideways part is swallowed by the snap to x =
  // 512, while the vertical part is kept in full.
  g.h().move(0, text->x + 12, text->y + 30);
  g.h().step();
  EXPECT_EQ(text->x, 512);
  EXPECT_DOUBLE_EQ(text->y, 152.5 + 30);
  // Cleared first, so that the single line counted below can only come from this one on_draw: the
  // vertical guide at x = 512.
  g.platform.lines.clear();
  text->on_draw();
  ASSERT_EQ(g.platform.lines.size(), 1u);
  EXPECT_EQ(g.platform.lines[0], (std::array<double, 4>{512, 0, 512, 512}));
  // The first drag has to end here, because the next one uses touch 0 again.
  g.h().release(0, 0, 0);
  g.h().step();

  auto buttons = g.world().all<dlg_btn>();
  auto* moving = buttons[1];  // at (639, 449.5); the other is at (294, 449.5)
  g.h().press(0, 639, 449.5);
  g.h().step();
  // From (639, 449.5) the finger goes to (300, 440), which is 6 and 9.5 units away from the other
  // button. Both axes snap to that button's coordinates.
  g.h().move(0, 300, 440);
  g.h().step();
  EXPECT_EQ(moving->x, 294);
  EXPECT_EQ(moving->y, 449.5);
}

TEST_F(Editor, HomeRewritesTheRowsOfTheTextAndPictureOfNoInet) {
  std::string pic_before = project.text(PositionTable::pic);
  std::string text_before = project.text(PositionTable::text);
  open("no_inet");
  auto* text = g.world().all<dlg_text>()[0];
  // Set directly and not by a drag, so no snapping can change the numbers that should appear in
  // the file.
  text->x = 500;
  text->y = 310.25;
  g.h().key_tap(rt::key::home);
  std::string text_after = project.text(PositionTable::text);
  std::string expected = text_before;
  auto at = expected.find("\tcase \"2\": return [512,298.5];");
  // Without this check a missing row would make the replace below throw instead of failing with a
  // clear message.
  ASSERT_NE(at, std::string::npos);
  expected.replace(at, std::string("\tcase \"2\": return [512,298.5];").size(),
                   "\tcase \"2\": return [500,310.25];");
  EXPECT_EQ(text_after, expected);  // every other line, and its line end, unchanged
  EXPECT_EQ(parse_position_rows(text_after).at(2), (Position{500, 310.25}));
  auto pic_rows = parse_position_rows(project.text(PositionTable::pic));
  EXPECT_EQ(pic_rows.at(1), (Position{512, 197.5}));  // the picture's own place, written to row 1
  // The picture was not moved, yet its table changes: row 1 held a different position before Home
  // wrote the picture's own.
  EXPECT_NE(project.text(PositionTable::pic), pic_before);
  EXPECT_TRUE(g.log().contains("save: \tcase \"2\": return [500,310.25];"));
}

TEST_F(Editor, RowsAreFoundByTheirWholeIndexAndNothingIsWrittenWithoutAProject) {
  auto file = position_table_file(project.dir.path().string(), PositionTable::text);
  // Row 12 stands before row 1 on purpose. A search that matched only the start of the index would
  // meet "12" first and overwrite the wrong row.
  file_write_text(file, text_write_lines({"switch (ind) {", "\tcase \"12\": return [1,1];",
                                          "\tcase \"1\": return [2,2];", "}"}));
  write_position_row(g.world(), PositionTable::text, 1, 7, 8);
  EXPECT_EQ(file_read_text(file), text_write_lines({"switch (ind) {", "\tcase \"12\": return [1,1];",
                                                    "\tcase \"1\": return [7,8];", "}"}));
  write_position_row(g.world(), PositionTable::text, 40, 1, 2);  // no such row: the file comes back unchanged
  EXPECT_EQ(parse_position_rows(file_read_text(file)).size(), 2u);

  g.state().project_directory.clear();
  write_position_row(g.world(), PositionTable::text, 1, 3, 3);
  // With an empty project folder the table's path would begin at the root, so that is where a
  // stray file would turn up.
  EXPECT_FALSE(fs::exists("/scripts/get_text_pos/get_text_pos.tbl"));
  EXPECT_TRUE(g.log().contains("save: no position table at"));
}

// The folder comes from the program's path when that ends in the given name, so
// "/opt/game/hillhop" gives "/opt/game". Otherwise "-game" with a value after it leads to
// projectDir in build.bff, and whatever does not fit gives an empty string.
TEST(ProjectDir, FromTheProgramsOwnNameOrTheBuildFile) {
  rt::TempDir root;
  auto bff = root.path() / "build.bff";
  struct Case {
    std::vector<std::string> items;
    std::string build_file;  // "" for none
    std::string expected;
  };
  // The text counts only up to the zero byte; the junk behind it must not spoil the JSON.
  std::string with_zero = std::string("{\"projectDir\": \"/home/dev/hillhop\"}") + '\0' + "trailing junk";
  // The length 3 in one case keeps a leading zero byte that a plain literal would end at, so that
  // file holds no text before its zero.
  const Case cases[] = {
      {{"/opt/game/hillhop", "-game", "x"}, "", "/opt/game"},
      {{"/usr/bin/other", "-game", "/data/game.win"}, with_zero, "/home/dev/hillhop"},
      {{"other", "-game", "x"}, "", ""},
      {{"other", "-game", "x"}, std::string("\0{}", 3), ""},
      {{"other", "-game", "x"}, "[1, 2]", ""},
      {{"other", "-game", "x"}, "{\"name\": 1}", ""},
      {{"other", "-game"}, "{\"projectDir\": \"/p\"}", ""},  // nothing follows "-game"
      {{"other"}, "{\"projectDir\": \"/p\"}", ""},
  };
  for (const auto& c : cases) {
    // Removes the file of the preceding case, so a case without a build file really has none.
    // Removing a file that is not there is no error.
    fs::remove(bff);
    if (!c.build_file.empty()) rt::write_text_file(bff, c.build_file);
    EXPECT_EQ(get_project_dir(c.items, "hillhop", root.path()), c.expected) << c.items[0];
  }
}

// Rows use at most two decimals and drop needless zeros: 101.333333 becomes 101.33, and -4 stays
// -4. An index without a row, such as button 2, gives no position.
TEST(PositionTables, ShippedRowsAndRowText) {
  EXPECT_EQ(get_text_pos(2), (Position{512, 298.5}));
  EXPECT_EQ(get_pic_pos(0), (Position{512, 279.5}));
  EXPECT_EQ(get_btn_pos(1), (Position{639, 449.5}));
  EXPECT_FALSE(get_btn_pos(2));
  EXPECT_EQ(position_row(3, 512, 288.5), "\tcase \"3\": return [512,288.5];");
  EXPECT_EQ(position_row(0, 101.333333, -4), "\tcase \"0\": return [101.33,-4];");
}

}  // namespace
}  // namespace frame::test
