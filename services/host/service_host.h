#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "localisation/text/LocTable.h"
#include "runtime/core/Instance.h"
#include "runtime/core/OneOnly.h"

namespace services {

// The lasting services host. It owns the shared dialog text images and makes them again after
// a language change, keeps the background music going from room to room, offers the update
// and rating prompts on menu entry, and notes the arrival of the remote-config fetch.
class service_host : public rt::Instance, public rt::OneOnly<service_host> {
 public:
  static constexpr int kUpdateCheckTimer = 2;
  static constexpr int kUpdateCheckDelay = 10;  // frames after a menu entry
  static constexpr int kNoInternetDialog = 1;   // user event: opens "no_inet"

  void on_create() override;
  void on_room_start() override;
  void on_timer(int timer) override;
  void on_user(int n) override;
  void on_async(const nlohmann::json& message) override;
  void on_draw() override {}

  // The dialog texts again from the current language, and every image made anew.
  void renew_dialog_texts();
  // The text of the dialog text image at index, "" for an index that has none.
  std::string caption(int index) const;
  // The language the images show.
  const std::string& texts_language() const { return texts_lang_; }

  int first_start = 1;  // 1 until this launch's first menu entry
  localisation::LocTable loc;  // loc_key and loc_val

 private:
  void make_dialog_texts();
  void enter_menu();

  std::string texts_lang_;
};

}  // namespace services
