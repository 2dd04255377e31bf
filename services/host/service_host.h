#pragma once
#include <nlohmann/json_fwd.hpp>

#include "runtime/core/Instance.h"

namespace services {

// The lasting services host: owns the shared dialog text images and notes the arrival of the
// remote-config fetch.
//
// Until the dialog-text tables are in, the keyed texts are English.
class service_host : public rt::Instance {
 public:
  void on_create() override;
  void on_async(const nlohmann::json& message) override;
  void on_draw() override {}

  int first_start = 1;

 private:
  void make_dialog_texts();
};

}  // namespace services
