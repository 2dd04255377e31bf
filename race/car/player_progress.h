#pragma once

namespace race {

// The player's progress from the start to the finish, 0 to 1: the progress bar derives from
// it, and the opponents' speed law reads it through the first instance that does.
class player_progress {
 public:
  virtual ~player_progress() = default;
  virtual double progress_percent() const = 0;
};

}  // namespace race
