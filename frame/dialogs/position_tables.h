#pragma once
#include <map>
#include <optional>
#include <string_view>
#include <utility>

namespace frame {

using Position = std::pair<double, double>;

// The centres of dialog elements by index, in design-area coordinates. The rows live in the
// table sources under frame/scripts/, which the layout editor rewrites line by line.
std::optional<Position> get_text_pos(int ind);
std::optional<Position> get_pic_pos(int ind);
std::optional<Position> get_btn_pos(int ind);

// The rows of a table source: lines of the form <tab>case "N": return [x,y];
std::map<int, Position> parse_position_rows(std::string_view source);

}  // namespace frame
