/*
 * Lets a developer move dialog elements with the pointer and writes their new places back into the
 * game's script tables. A grab stores the offset between pointer and element, the drag handlers
 * add it to the pointer's place and snap the result, and the guide functions draw red lines using
 * the same distances. Saving is separate: write_position_row swaps one line of a table inside the
 * project folder held in FrameState, which must be set beforehand. The edit state lives in the
 * element's dev_mode and md fields, and dragging needs both to be 1.
 */
#include "frame/editor/layout_editor.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "frame/FrameState.h"
#include "frame/dialogs/dlg_btn.h"
#include "frame/dialogs/dlg_element.h"
#include "frame/draw/draw.h"
#include "frame/logging.h"
#include "frame/stores/text_files.h"
#include "frame/touch/mtObj.h"
#include "runtime/core/Launch.h"
#include "runtime/core/World.h"
#include "runtime/storage/JsonText.h"
#include "runtime/storage/Files.h"

namespace frame {

namespace {

bool desktop(rt::World& world) { return world.state<rt::Launch>().os == rt::kOsDesktop; }

double room_centre_x(rt::World& world) {
  const auto* room = world.current_room();
  return (room ? room->width : 1024) / 2.0;
}

// Writes at most two decimals and no trailing zeros: 12.50 gives "12.5" and 100.00 gives "100". A
// tiny negative such as -0.001 prints as "-0.00", shrinks to "-0" and is turned into "0".
std::string decimal(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  // The two decimals guarantee a point, which stops this loop before it eats the zeros of 100.
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

// Gives empty text when the file cannot be read within the size limit; otherwise the text ends
// before the first zero byte.
std::string read_until_zero(const std::filesystem::path& file) {
  std::string text = rt::read_file_bounded(file, rt::kMaxRecordBytes, rt::Links::follow).value_or("");
  auto zero = text.find('\0');
  return zero == std::string::npos ? text : text.substr(0, zero);
}

std::string project_dir_from_build_file(const std::filesystem::path& file) {
  if (!rt::file_exists(file)) return "";
  std::string text = read_until_zero(file);
  if (text.empty()) return "";
  auto json = rt::parse_json(text);
  if (!json || !json->is_object()) return "";
  auto it = json->find("projectDir");
  return it != json->end() && it->is_string() ? it->get<std::string>() : "";
}

}  // namespace

std::string get_project_dir(const std::vector<std::string>& items, const std::string& program_name,
                            const std::filesystem::path& fs_root) {
  // The whole file name must match, and the first matching item wins over "-game".
  for (const auto& item : items) {
    std::filesystem::path p(item);
    if (p.filename() == program_name) return p.parent_path().string();
  }
  // Written as i + 1 < size because size - 1 would wrap around on an empty list. It also requires
  // an item after "-game".
  for (std::size_t i = 0; i + 1 < items.size(); ++i)
    if (items[i] == "-game") return project_dir_from_build_file(fs_root / "build.bff");
  return "";
}

std::string position_row(int ind, double x, double y) {
  // Index 12 at (100, 37.5) becomes: case "12": return [100,37.5]; with a tab in front.
  return "\tcase \"" + std::to_string(ind) + "\": return [" + decimal(x) + "," + decimal(y) + "];";
}

std::filesystem::path position_table_file(const std::string& project_directory, PositionTable table) {
  const char* name = table == PositionTable::text ? "get_text_pos" : "get_pic_pos";
  return std::filesystem::path(project_directory) / "scripts" / name / (std::string(name) + ".tbl");
}

void write_position_row(rt::World& world, PositionTable table, int ind, double x, double y) {
  const std::string& dir = world.state<FrameState>().project_directory;
  std::string row = position_row(ind, x, y);
  // Without a project folder the table would be looked for at the file-system root; and a
  // table that is not there is not made: the editor only ever rewrites an existing source.
  auto file = position_table_file(dir, table);
  if (dir.empty() || !rt::file_exists(file)) {
    sd(world, "save: no position table at " + file.string() + ", nothing written");
    return;
  }
  auto lines = text_read_lines(file_read_text(file));
  // The index ends at its closing quote, so row 1 is never taken for row 12.
  const std::string key = "\tcase \"" + std::to_string(ind) + "\"";
  for (auto& line : lines)
    if (line.find(key) != std::string::npos) {
      // The whole line is replaced, and the search stops at the first match.
      line = row;
      break;
    }
  if (!file_write_text(file, text_write_lines(lines))) sd(world, "save: could not write " + file.string());
  sd(world, "save: " + row);
}

bool layout_editor_enabled(rt::World& world) {
  const auto& launch = world.state<rt::Launch>();
  return launch.developer && launch.os == rt::kOsDesktop;
}

void editor_toggle(mtObj& element, dlg_element& f) {
  if (desktop(element.world())) f.dev_mode = f.dev_mode == 1 ? 0 : 1;
}

void editor_grab(mtObj& element, dlg_element& f) {
  f.md = 1;
  // An element at x 300 pressed at 320 notes -20. When the pointer reaches 350 the element goes to
  // 330, so it does not jump to the pointer.
  f.md_x = element.x - element.mt_mouse_x;
  f.md_y = element.y - element.mt_mouse_y;
}

void editor_drag_free(mtObj& element, dlg_element& f) {
  if (f.dev_mode != 1 || f.md != 1) return;
  element.x = element.mt_mouse_x + f.md_x;
  element.y = element.mt_mouse_y + f.md_y;
  double centre = room_centre_x(element.world());
  // In a room 1024 wide the centre is 512: an element at 500 is 12 away and snaps, one at 497 is
  // exactly 15 away and does not.
  if (desktop(element.world()) && std::fabs(element.x - centre) < kCentreSnap) element.x = centre;
}

void editor_drag_button(dlg_btn& b) {
  if (b.dev_mode != 1 || b.md != 1) return;
  b.x = b.mt_mouse_x + b.md_x;
  b.y = b.mt_mouse_y + b.md_y;
  auto others = b.world().all<dlg_btn>();
  // Each comparison uses the y already snapped, so the list order matters: from 100, buttons at
  // 108 and then 115 take b to 108 and on to 115. Meeting b itself changes nothing.
  for (dlg_btn* o : others)
    if (std::fabs(b.y - o->y) < kButtonSnap) b.y = o->y;
  for (dlg_btn* o : others)
    if (std::fabs(b.x - o->x) < kButtonSnap) b.x = o->x;
}

void editor_centre_guide(mtObj& element, const dlg_element& f) {
  if (f.dev_mode != 1) return;
  double centre = room_centre_x(element.world());
  if (std::fabs(element.x - centre) < kCentreSnap) draw_line(element.world(), centre, 0, centre, 512, c_red);
}

// Does not look at dev_mode or md, unlike the drag handler, so the caller decides when the guides
// show.
void editor_button_guides(dlg_btn& b) {
  for (dlg_btn* o : b.world().all<dlg_btn>()) {
    if (std::fabs(b.y - o->y) < kButtonSnap) draw_line(b.world(), o->x, o->y, b.x, b.y, c_red);
    if (std::fabs(b.x - o->x) < kButtonSnap) draw_line(b.world(), o->x, o->y, b.x, b.y, c_red);
  }
}

}  // namespace frame
