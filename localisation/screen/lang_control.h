#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "runtime/core/Instance.h"
#include "runtime/core/OneOnly.h"

namespace localisation {

// The language screen's controller: lists the voice packs, lays out the grid of language
// buttons, makes the first start's choice from the device language, and runs the download
// of a pack with its progress bar. Leaving the screen renews the dialog texts.
class lang_control : public rt::Instance, public rt::OneOnly<lang_control> {
 public:
  static constexpr int kBuildGrid = 0;

  void on_create() override;
  void on_room_end() override;
  void on_user(int n) override;
  void on_async(const nlohmann::json& message) override;
  void on_draw() override;

  // Fetches pending_loc's pack when the network is there (the dialogs' "retry download").
  void retry_download();
  // A tap on a language whose pack is still to be fetched.
  void choose_download(const std::string& code);
  // The back button while a download runs: back to choosing, the language unchanged.
  void cancel_download();

  bool listed(const std::string& code) const;
  // Whether code's pack is listed but not on the device yet (English needs none).
  bool to_fetch(const std::string& code);

  std::vector<std::string> lang_list;  // the listed packs, then "en"
  std::string pending_loc;             // the pack to fetch; "" none
  int load = 0;                        // 1 while a download runs
  double dl = 0, dl_size = 100;        // received so far, of the whole

 private:
  void build_grid();
  void destroy_buttons();
  void first_start_choice();
  void download_failed();
  bool network_dialog();
  void draw_progress();

  std::vector<std::string> packs_;  // the listing alone
};

}  // namespace localisation
