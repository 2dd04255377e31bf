/*
 * Works out where each language button stands and in which order the languages fill those places.
 * Both functions depend on their arguments alone; position k in the returned order is meant for
 * lang_grid_point(k).
 */
#include "localisation/screen/lang_grid.h"

#include <algorithm>

#include "localisation/language/languages.h"

namespace localisation {

namespace {

constexpr double kFirstX = 145, kFirstY = 170;
constexpr double kColumnStep = 245, kRowStep = 110;
constexpr int kFirstColumn = 4, kColumn = 5;
// The columns of five start one column right of the first and one row higher.
constexpr double kColumnsX = kFirstX + kColumnStep, kColumnsY = kFirstY - kRowStep;

bool contains(const std::vector<std::string>& list, const std::string& code) {
  return std::find(list.begin(), list.end(), code) != list.end();
}

}  // namespace

GridPoint lang_grid_point(int k) {
  if (k < kFirstColumn) return {kFirstX, kFirstY + kRowStep * k};
  // k = 10 gives c = 6 / 5 = 1 and r = 6 % 5 = 1, so the button stands at (635, 170).
  const int c = (k - kFirstColumn) / kColumn, r = (k - kFirstColumn) % kColumn;
  return {kColumnsX + kColumnStep * c, kColumnsY + kRowStep * r};
}

std::vector<std::string> lang_grid_order(const std::vector<std::string>& lang_list, const std::string& current_mod,
                                         const std::string& device_lang) {
  std::vector<std::string> order;
  if (current_mod != kNoLanguage)
    order.push_back(current_mod);
  else
    order.emplace_back(contains(lang_list, device_lang) ? device_lang : std::string(kEnglish));
  // Checking against order rather than lang_list skips the code already put first and drops
  // duplicates too.
  for (const auto& code : lang_list)
    if (!contains(order, code)) order.push_back(code);
  return order;
}

}  // namespace localisation
