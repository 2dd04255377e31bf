#pragma once
#include <string>

#include "runtime/harness/TempDir.h"
#include "runtime/storage/Files.h"

namespace support {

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

}  // namespace support
