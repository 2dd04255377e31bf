#pragma once
#include <optional>
#include <string>

namespace services {

// The birth-year wheel's motion, apart from drawing and touches: a column of rows 80 px high
// that a finger drags, flings or taps, and that always comes to rest with one row centred.
// Row r is centred when offset is 80 r. On first use a blank "----" row sits between the ages
// 13 and 14, so no age is suggested.
struct YearWheel {
  static constexpr double kSpace = 80;
  static constexpr double kFlingCap = 90;
  static constexpr int kBlankRow = 14;

  int first_choose = 1;
  int total_years = 121;  // index of the last row
  double offset = 0;
  double min_offset = 0, max_offset = 0;
  int age = kBlankRow;  // the row nearest to the centre
  double scroll_speed = 0;  // px a step; positive moves toward older years
  int md = 0;  // a finger holds the wheel
  double prev_y = 0, start_x = 0, start_y = 0;
  int scroll = 0;  // the finger moved more than 10 px: its release is a swipe

  // No age: the first-use form on the "----" row; an age: no blank row, centred on it.
  void set_start_year(std::optional<int> start_age = std::nullopt);
  // A finger going down at (fx, fy) inside the wheel's touch area takes hold of it.
  void grab(double fx, double fy);
  // One step: the held finger's drag, then the coast.
  void step(double fx, double fy);
  // The held finger lifts at height fy; centre_y is the wheel's centre line.
  void release(double fy, double centre_y);
  // Moves offset by the small correction and sets the speed so that a coast covering about
  // dist in `time` steps ends exactly on a row.
  void calc_spd(double dist, double time);

  bool at_rest() const { return md == 0 && scroll_speed == 0; }
  // The age OK hands back: none while held, moving or on the blank row.
  std::optional<int> chosen_age() const;
  // The text of row r in calendar year `year`.
  std::string row_text(int r, int year) const;
};

}  // namespace services
