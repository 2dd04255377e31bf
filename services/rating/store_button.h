#pragma once
#include "frame/buttons/btn.h"

namespace services {

// A button that leaves for a store page, labelled with one of the shared dialog text
// images. The label is looked up at every draw, so after a language change it shows the
// renewed image and never one that was freed.
class store_button : public frame::btn {
 public:
  void on_draw() override;

 protected:
  int label_index = -1;  // the entry of the shared dialog text images
};

}  // namespace services
