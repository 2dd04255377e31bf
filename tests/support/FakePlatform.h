#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "frame/FramePlatform.h"
#include "runtime/core/Subsystem.h"
#include "runtime/core/World.h"
#include "runtime/storage/StoragePaths.h"

namespace support {

using frame::ImageInfo;
using frame::TransitionDraw;

// A stand-in for the renderer, audio and window that records what the frame asks of them.
// Pictures "load" when their file exists; every picture is 200 x 100 unless sized here.
struct FakePlatform : rt::AnimationSource {
  struct Image {
    std::string path;
    ImageInfo info;
    bool alive = true;
  };
  struct Played {
    int sound;
    bool loop;
    int priority;
  };

  std::map<int, Image> images;
  std::map<std::string, ImageInfo> sizes;  // by file name ("spr_dlg_base.png") or sprite name
  int next_image = 1000;
  int loads = 0, frees = 0;
  std::vector<std::string> messages;
  std::vector<Played> played;
  std::set<int> playing;
  std::vector<TransitionDraw> transition_draws;
  bool auto_present = true;
  int surfaces = 0, live_surfaces = 0;
  int window_w = 1024, window_h = 575;
  int display_w = 1920, display_h = 1080;
  std::optional<int> window_x, window_y;
  std::optional<long long> prompt_answer;
  std::vector<std::string> prompts;
  std::vector<std::string> toasts;
  struct Drawn {
    int sprite;
    double x, y, xscale, yscale;
    std::uint32_t colour;
    double alpha;
  };
  std::vector<Drawn> drawn;
  std::vector<std::array<double, 4>> lines;

  static ImageInfo box(int w, int h, int frames = 1) {
    ImageInfo i;
    i.width = w;
    i.height = h;
    i.xorig = w / 2.0;
    i.yorig = h / 2.0;
    i.frames = frames;
    i.bbox_left = 0;
    i.bbox_top = 0;
    i.bbox_right = w - 1;
    i.bbox_bottom = h - 1;
    return i;
  }

  ImageInfo size_of(const std::string& name) const {
    auto it = sizes.find(name);
    return it != sizes.end() ? it->second : box(200, 100);
  }

  int add_image(const std::string& name) {
    int id = next_image++;
    images[id] = {name, size_of(name), true};
    return id;
  }

  // Built-in images answer by name; the placeholder is image 4.
  int named(const std::string& name) {
    for (auto& [id, img] : images)
      if (img.path == "builtin:" + name) return id;
    int id = next_image++;
    images[id] = {"builtin:" + name, size_of(name), true};
    return id;
  }

  void install(rt::World& world) {
    images[4] = {"builtin:placeholder", box(64, 64), true};
    auto& p = world.state<frame::FramePlatform>();
    p.load_image = [this, &world](const std::string& data_path) {
      auto file = world.state<rt::StoragePaths>().data_file(data_path);
      if (!file || !std::filesystem::exists(*file)) return -1;
      ++loads;
      return add_image(file->filename().string());
    };
    p.free_image = [this](int id) {
      ++frees;
      images[id].alive = false;
    };
    p.image_exists = [this](int id) { return images.count(id) && images[id].alive; };
    p.image_info = [this](int id) -> std::optional<ImageInfo> {
      if (!images.count(id)) return std::nullopt;
      return images[id].info;
    };
    p.set_image_origin = [this](int id, double x, double y) {
      images[id].info.xorig = x;
      images[id].info.yorig = y;
    };
    p.sprite_by_name = [this](const std::string& name) { return named(name); };
    p.play_sound = [this](int n, bool loop, int priority) -> long long {
      played.push_back({n, loop, priority});
      playing.insert(n);
      return static_cast<long long>(played.size());
    };
    p.stop_sound = [this](int n) { playing.erase(n); };
    p.sound_playing = [this](int n) { return playing.count(n) > 0; };
    p.message_box = [this](const std::string& text) { messages.push_back(text); };
    p.toast = [this](const std::string& text) { toasts.push_back(text); };
    p.prompt_number = [this](const std::string& title, long long) {
      prompts.push_back(title);
      return prompt_answer;
    };
    p.window_size = [this](int& w, int& h) {
      w = window_w;
      h = window_h;
    };
    p.set_window_size = [this](int w, int h) {
      window_w = w;
      window_h = h;
    };
    p.set_window_position = [this](int x, int y) {
      window_x = x;
      window_y = y;
    };
    p.display_size = [this](int& w, int& h) {
      w = display_w;
      h = display_h;
    };
    p.screen_to_surface = [this] {
      ++surfaces;
      ++live_surfaces;
      return surfaces;
    };
    p.free_surface = [this](int) { --live_surfaces; };
    p.surface_width = [this](int) { return window_w; };
    p.set_auto_present = [this](bool on) { auto_present = on; };
    p.draw_transition = [this](const TransitionDraw& d) { transition_draws.push_back(d); };
    p.draw_sprite = [this](int spr, double, double x, double y, double xs, double ys, double, std::uint32_t c,
                           double a) {
      drawn.push_back({spr, x, y, xs, ys, c, a});
    };
    p.draw_line = [this](double x1, double y1, double x2, double y2, std::uint32_t) {
      lines.push_back({x1, y1, x2, y2});
    };
  }

  // The frame step animates by the fake pictures' frame counts, as it would by the renderer's.
  int sprite_frames(int sprite) override {
    auto it = images.find(sprite);
    return it == images.end() ? 0 : it->second.info.frames;
  }

  int count_played(int sound) const {
    int n = 0;
    for (const auto& p : played) n += p.sound == sound;
    return n;
  }
};

}  // namespace support
