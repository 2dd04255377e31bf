#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace rt {
class World;
}

namespace frame {

class mtObj;
class dlg_btn;
struct dlg_element;

enum class PositionTable { text, pic };

// --- the project folder ---
// The folder of the command-line item named like the running program, else the
// "projectDir" of the JSON file "build.bff" at the root of the drive of the item after
// "-game" (on this system every path's drive is fs_root); empty text when none is found.
std::string get_project_dir(const std::vector<std::string>& command_line, const std::string& program_name,
                            const std::filesystem::path& fs_root = "/");

// --- rewriting a row ---
// The row the editor writes for an element: <tab>case "ind": return [x,y];
std::string position_row(int ind, double x, double y);
// The table source file inside the project folder.
std::filesystem::path position_table_file(const std::string& project_directory, PositionTable table);
// Replaces the element's row of its table in the project folder and logs "save: <row>".
void write_position_row(rt::World& world, PositionTable table, int ind, double x, double y);

// --- the editor's handlers on dialog elements ---
// The editor is for the people who make the game: only a desktop game started with
// --developer has it; elsewhere Tab and Home in a dialog do nothing.
bool layout_editor_enabled(rt::World& world);
// Tab on the desktop: the element's edit mode toggles.
void editor_toggle(mtObj& element, dlg_element& fields);
// A press on an element notes the offset from the touch to the element.
void editor_grab(mtObj& element, dlg_element& fields);
// Dragging a text or picture: follows the touch and snaps to the room's centre line.
void editor_drag_free(mtObj& element, dlg_element& fields);
// Dragging a button: follows the touch and lines up with the rows and columns of the
// dialog's other buttons.
void editor_drag_button(dlg_btn& button);
// The red centre line of a text or picture in edit mode that lies near it.
void editor_centre_guide(mtObj& element, const dlg_element& fields);
// Red lines to the buttons a dragged button lines up with.
void editor_button_guides(dlg_btn& button);

inline constexpr double kCentreSnap = 15;
inline constexpr double kButtonSnap = 10;

}  // namespace frame
