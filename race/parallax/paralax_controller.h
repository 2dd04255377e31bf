#pragma once
#include <string>
#include <vector>

#include "race/parallax/parallax_layer.h"
#include "race/parallax/parallax_picture.h"
#include "runtime/core/Instance.h"

namespace race {

// The sky and the scrolling landscape behind the road: picks the season's and map's pictures
// when the race begins and draws them first in every frame, each row following the camera at
// its own rate.
class paralax_controller : public rt::Instance {
 public:
  void on_create() override;
  void on_draw_begin() override;
  void on_draw() override {}
  void on_room_end() override { destroy(); }
  void on_destroy() override;

  double xstart = 0, ystart = 0;
  double gw = 0;
  int spr_main_bg = -1;
  std::vector<parallax_layer> layers;
  int list_mode = 0;
  int set_number = 0;  // the picture set the rows come from (1 to 4; 1 on summer's first map)

 private:
  void build_summer_hills(const std::string& folder);
  void build_set_layers(const std::string& season, int season_index, int map);
  parallax_layer set_layer(const std::string& folder, const char* pattern, double xspeed, double y);
  ParallaxPicture random_picture(const std::string& folder, const char* cache_name);
  std::vector<std::string> pictures_in(const std::string& folder, const char* pattern);
  void draw_sky();
};

}  // namespace race
