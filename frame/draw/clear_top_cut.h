#pragma once

namespace rt {
struct Image;
}

namespace frame {

// Leaves out the run of clear rows at the top of a picture but its last row, and adds a copy
// of the first row below the rest: a repeating texture of what is left then meets, beyond
// both ends of the kept rows, the same clear pixels the whole picture's texture would, so the
// kept rows (all but the added one) draw exactly as they did in the whole picture. The rows
// left out are those equal to the first row byte for byte with every pixel fully transparent.
// Gives the number of rows left out; 0 (the picture untouched) when fewer than two such rows.
int cut_clear_top(rt::Image& image);

}  // namespace frame
