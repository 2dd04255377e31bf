#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "localisation/text/LocTable.h"
#include "runtime/core/Instance.h"
#include "runtime/core/OneOnly.h"

namespace services {

// The lasting services host: owns the shared dialog text images and notes the arrival of the
// remote-config fetch.
// The keyed texts come from its dialog-text lists in the language current at its creation,
// and again from the language of then whenever the language screen is left.
class service_host : public rt::Instance, public rt::OneOnly<service_host> {
 public:
  void on_create() override;
  void on_async(const nlohmann::json& message) override;
  void on_draw() override {}

  // The dialog texts and their images again, in the language of now.
  void renew_dialog_texts();
  // The text of the dialog text image at index, "" for an index that has none.
  std::string caption(int index) const;

  int first_start = 1;
  localisation::LocTable loc;  // loc_key and loc_val

 private:
  void make_dialog_texts();
};

}  // namespace services
