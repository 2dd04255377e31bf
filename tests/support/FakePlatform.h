#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "frame/draw/Backend.h"
#include "runtime/core/Subsystem.h"
#include "runtime/core/World.h"
#include "runtime/storage/StoragePaths.h"

namespace support {

using frame::ImageInfo;
using frame::TransitionDraw;

// A backend that records what the game asks of the renderer, audio and window, in place of
// the runtime's (frame/draw/Backend.h); what it does not override stays absent.
// Pictures "load" when their file exists; every picture is 200 x 100 unless sized here.
struct FakePlatform : frame::Backend, rt::AnimationSource {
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
  std::vector<std::string> opened_urls;
  struct Drawn {
    int sprite;
    double x, y, xscale, yscale;
    std::uint32_t colour;
    double alpha;
  };
  std::vector<Drawn> drawn;
  std::vector<std::array<double, 4>> lines;
  rt::World* world_ = nullptr;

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

  // Puts the fake in place of the runtime's backend; placeholder image 4 is there from the start.
  void install(rt::World& world) {
    world_ = &world;
    images[4] = {"builtin:placeholder", box(64, 64), true};
    frame::use_backend(world, *this);
  }

  int load_image(const std::string& data_path) override {
    auto file = world_->state<rt::StoragePaths>().data_file(data_path);
    if (!file || !std::filesystem::exists(*file)) return -1;
    ++loads;
    return add_image(file->filename().string());
  }
  void free_image(int id) override {
    ++frees;
    images[id].alive = false;
  }
  bool image_exists(int id) override { return images.count(id) && images[id].alive; }
  std::optional<ImageInfo> image_info(int id) override {
    if (!images.count(id)) return std::nullopt;
    return images[id].info;
  }
  void set_image_origin(int id, double x, double y) override {
    images[id].info.xorig = x;
    images[id].info.yorig = y;
  }
  int sprite_by_name(const std::string& name) override { return named(name); }
  long long play_sound(int n, bool loop, int priority) override {
    played.push_back({n, loop, priority});
    playing.insert(n);
    return static_cast<long long>(played.size());
  }
  void stop_sound(int n) override { playing.erase(n); }
  bool sound_playing(int n) override { return playing.count(n) > 0; }
  void message_box(const std::string& text) override { messages.push_back(text); }
  void toast(const std::string& text) override { toasts.push_back(text); }
  bool open_url(const std::string& url) override {
    const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (web) opened_urls.push_back(url);
    return web;
  }
  std::optional<long long> prompt_number(const std::string& title, long long) override {
    prompts.push_back(title);
    return prompt_answer;
  }
  void window_size(int& w, int& h) override {
    w = window_w;
    h = window_h;
  }
  void set_window_size(int w, int h) override {
    window_w = w;
    window_h = h;
  }
  void set_window_position(int x, int y) override {
    window_x = x;
    window_y = y;
  }
  void display_size(int& w, int& h) override {
    w = display_w;
    h = display_h;
  }
  int screen_to_surface() override {
    ++surfaces;
    ++live_surfaces;
    return surfaces;
  }
  void free_surface(int) override { --live_surfaces; }
  int surface_width(int) override { return window_w; }
  void set_auto_present(bool on) override { auto_present = on; }
  void draw_transition(const TransitionDraw& d) override { transition_draws.push_back(d); }
  void draw_sprite(int spr, double, double x, double y, double xs, double ys, double, std::uint32_t c,
                   double a) override {
    drawn.push_back({spr, x, y, xs, ys, c, a});
  }
  void draw_line(double x1, double y1, double x2, double y2, std::uint32_t) override {
    lines.push_back({x1, y1, x2, y2});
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

  // Every draw and sound is recorded for the tests that ask; long runs drop the record each frame.
  void forget_recordings() {
    drawn.clear();
    lines.clear();
    played.clear();
    transition_draws.clear();
  }
};

}  // namespace support
