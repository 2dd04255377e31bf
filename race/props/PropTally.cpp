/*
 * Writes the tally as text from a table of names and counts, whose order is the order in the line.
 */
#include "race/props/PropTally.h"

#include <utility>

namespace race {

std::string PropTally::summary() const {
  const std::pair<const char*, int> counts[] = {
      {"coins", coins},   {"nitro", nitros},   {"mud steps", mud_steps}, {"bottles", bottles},
      {"boxes", boxes},   {"barrels", barrels}, {"splats", splats},      {"cars wrecked", wrecks},
      {"springboards", springboards},
  };
  std::string line;
  // The line is empty only before the first entry, so no comma leads.
  for (const auto& [name, n] : counts) line += (line.empty() ? "" : ", ") + std::string(name) + " " + std::to_string(n);
  return line;
}

}  // namespace race
