#pragma once
#include "services/host/DialogTexts.h"

namespace services {

// The services subsystem's globals.
struct ServicesState {
  int show_age_window = 0;  // 0 none requested, 1 requested by the ad SDK, 2 shown this run
  // The shared dialog text images by fixed index, owned by the services host for the run.
  DialogTexts spr_text;
};

}  // namespace services
