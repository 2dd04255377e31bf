#pragma once
#include <string>
#include <vector>

#include "frame/buttons/btn.h"
#include "frame/touch/mtObj.h"

namespace frame::test {

// A touchable square of 100 x 100 around its position that notes every touch event.
class Pad : public mtObj {
 public:
  explicit Pad(std::vector<std::string>* journal = nullptr, std::string tag = "pad")
      : journal_(journal), tag_(std::move(tag)) {}
  std::optional<Box> mask_box() const override { return Box{x - 50, y - 50, x + 50, y + 50}; }
  void touch_down() override { note("down"); }
  void touch_up_inside() override { note("up_inside"); }
  void touch_down_any() override { note("down_any"); }
  void touch_up_any() override { note("up_any"); }
  void note(const std::string& what) {
    ++count;
    if (journal_) journal_->push_back(tag_ + ":" + what + "@" + std::to_string(mt_devId_p));
  }
  int count = 0;

 private:
  std::vector<std::string>* journal_;
  std::string tag_;
};

// A button of 100 x 100 that counts its clicks.
class CountingButton : public btn {
 public:
  std::optional<Box> mask_box() const override { return Box{x - 50, y - 50, x + 50, y + 50}; }
  void click() override {
    ++clicks;
    if (total) ++*total;
  }
  int clicks = 0;
  int* total = nullptr;  // counts on after the button is gone
};

}  // namespace frame::test
