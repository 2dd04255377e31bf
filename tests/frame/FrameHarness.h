#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "FakePlatform.h"
#include "app/Boot.h"
#include "frame/FrameLinks.h"
#include "frame/FrameState.h"
#include "frame/screens/room_numbers.h"
#include "runtime/harness/Harness.h"
#include "runtime/harness/TempDir.h"
#include "runtime/storage/Files.h"

namespace frame::test {

// A small data folder: whatever a test writes into it.
struct DataRoot {
  rt::TempDir dir;
  void write(const std::string& rel, const std::string& text = "x") const {
    rt::write_text_file(dir.path() / rel, text);
  }
  // The pictures the frame's screens load, so that they load rather than fall back.
  void add_frame_pictures() const {
    for (const char* p :
         {"UI/spr_dlg_base.png", "UI/spr_exit_frame.png", "UI/dlg/btn_l_size.png",
          "UI/dlg/spr_no_signal_frame.png", "UI/dlg/spr_ok_text_frame1.png", "UI/dlg/spr_dlg5_6.png",
          "UI/dlg/spr_pic_dlg7_7.png", "background/spr_bg_main_menu.png"})
      write(p);
  }
};

// A game world with the whole game registered, a fake renderer and audio, and a temp data
// folder, stepped by hand.
class FrameHarness {
 public:
  explicit FrameHarness(int os = 0, std::shared_ptr<DataRoot> data = nullptr)
      : data_(data ? std::move(data) : std::make_shared<DataRoot>()),
        harness_(rt::HarnessOptions{.os = os, .data_root = data_->dir.path()}) {
    world().set_fps(60);
    platform.install(world());
    app::register_game(world());
    links().get_lang = [this](rt::World&) { return device_language; };
  }

  rt::World& world() { return harness_.world(); }
  rt::Harness& h() { return harness_; }
  FrameState& state() { return world().state<FrameState>(); }
  FrameLinks& links() { return world().state<FrameLinks>(); }
  const DataRoot& data() { return *data_; }
  rt::Log& log() { return world().log(); }

  // Enters a room at once, as the start of a test.
  void enter(int room) { world().start_in(room); }
  // A bare room the test needs (a screen another subsystem will provide).
  void add_room(int id, const std::string& name) {
    rt::RoomDef r;
    r.id = id;
    r.name = name;
    r.speed = 0;
    world().add_room(r);
  }

  FakePlatform platform;
  std::string device_language = "en";

 private:
  std::shared_ptr<DataRoot> data_;
  rt::Harness harness_;
};

}  // namespace frame::test
