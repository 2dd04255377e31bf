#pragma once
// The 14 cars side by side on a summer road at the race's scale: body, wheels and driver put
// together the way the race places them, to judge the cars against each other.
#include <filesystem>
#include <string>

#include "tools/inventory/Inventory.h"

namespace sheet {

// The SVG of the line-up; sets its size.
std::string car_lineup(const inventory::Inventory& inv, const std::filesystem::path& data, int& w, int& h);

}  // namespace sheet
