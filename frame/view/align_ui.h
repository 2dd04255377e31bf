#pragma once

namespace frame {

class btn;

// Re-places a button laid out on the 1024 x 575 design area for the visible area of now.
//
// The rule, per axis: a button in the first third of the design axis keeps its distance to
// the visible area's near edge (left or top), one in the last third keeps its distance to
// the far edge (right or bottom), and one in the middle third keeps its place, which stays
// centred because the design area is centred in the visible area. So corner buttons move
// out into the corners of a wider or taller screen, and centred rows stay together. The
// design position is remembered at the first call, so aligning again never drifts.
// type: 0 is the only kind in use.
void align_ui(btn& button, int type);

// The same rule for one coordinate: the design coordinate, the design length (1024 or 575)
// and the visible area's near and far edges.
double align_coordinate(double design, double length, double near_edge, double far_edge);

}  // namespace frame
