// The race puts a car's body picture with its centre on the body's origin and the wheel
// pictures on the record's wheel centres. The body's drawing may reach past the physics outline
// (cabs, ladders, flames), but its wheel wells must sit exactly where the wheels turn.
#include <gtest/gtest.h>
#include <png.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/inventory/Inventory.h"

namespace {

namespace fs = std::filesystem;

struct Rgba {
  int w = 0, h = 0;
  std::vector<unsigned char> px;
  // Points off the picture read as transparent.
  const unsigned char* at(int x, int y) const {
    static const unsigned char none[4] = {0, 0, 0, 0};
    return x < 0 || y < 0 || x >= w || y >= h ? none : px.data() + (size_t(y) * w + x) * 4;
  }
};

Rgba read(const fs::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  Rgba out;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return out;
  image.format = PNG_FORMAT_RGBA;
  out.px.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.px.data(), 0, nullptr)) return {};
  out.w = int(image.width), out.h = int(image.height);
  return out;
}

bool is_well(const unsigned char* p) { return p[3] == 255 && p[0] == 0x3b && p[1] == 0x3f && p[2] == 0x63; }

TEST(CarPictures, WheelWellsSitOnTheRecordsWheelCentresAndTheBodyIsCentredOnItsOrigin) {
  const auto inv = inventory::load(HILLHOP_INVENTORY_DIR);
  ASSERT_EQ(inv.cars.size(), 14u);
  for (const auto& car : inv.cars) {
    SCOPED_TRACE("car " + std::to_string(car.index));
    const Rgba body = read(fs::path(HILLHOP_BUILD_DATA_DIR) / "sprites/cars" / std::to_string(car.index) / "body.png");
    ASSERT_GT(body.w, 0);
    EXPECT_EQ(body.w % 2, 0);
    EXPECT_EQ(body.h % 2, 0);
    const double ox = body.w / 2.0, oy = body.h / 2.0;
    for (size_t i = 0; i < car.wheels.size(); ++i) {
      const auto [wx, wy] = car.wheels[i];
      const double r = car.wheel_radii[i];
      // Below the hub nothing but the well is drawn (mudguards, springs and axles stay above it):
      // just outside the tyre the well shows all around the lower half, and ends soon after.
      const double d = (r + 2) * std::sqrt(0.5);
      for (auto [dx, dy] : {std::pair{0.0, r + 2}, {d, d}, {-d, d}})
        EXPECT_TRUE(is_well(body.at(int(std::lround(ox + wx + dx)), int(std::lround(oy + wy + dy))))) << "wheel " << i << " at " << dx << "," << dy;
      const unsigned char* below = body.at(int(std::lround(ox + wx)), int(std::lround(oy + wy + r + 9)));
      EXPECT_FALSE(is_well(below)) << "wheel " << i << ": the well reaches past the tyre";
    }
  }
}

}  // namespace
