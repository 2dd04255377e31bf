#pragma once
#include <string>
#include <vector>

namespace localisation {

struct GridPoint {
  double x, y;
};

// Where the k-th language button stands (from 0): a first column of four at the left, then
// columns of five; the columns past the design width show only on wide screens.
GridPoint lang_grid_point(int k);

// The buttons' order: first the current language (whether or not it has a pack), or before
// any is chosen the device language when it has a pack and else English; then every listed
// code in its order, each once.
std::vector<std::string> lang_grid_order(const std::vector<std::string>& lang_list, const std::string& current_mod,
                                         const std::string& device_lang);

}  // namespace localisation
