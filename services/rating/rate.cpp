/*
 * Works out store addresses from the build's configuration and the launch's system, and hands them
 * to the backend to open. open_store_page first tests the connection and then the address, while
 * rate tests only the address and leaves the connection to its caller.
 */
#include "services/rating/rate.h"

#include "frame/FrameState.h"
#include "frame/dialogs/dlg.h"
#include "frame/draw/Backend.h"
#include "frame/stores/stores.h"
#include "platform/network_state.h"
#include "runtime/core/Launch.h"
#include "runtime/core/World.h"
#include "services/config/build_config.h"

namespace services {

// The desktop build opens the web pages of the phones' store addresses.
std::string app_store_page(rt::World& world) {
  const BuildConfig& c = build_config(world);
  return desktop_page(c, app_store_address(c, world.state<rt::Launch>().os));
}

std::string developer_store_page(rt::World& world) {
  const BuildConfig& c = build_config(world);
  return desktop_page(c, developer_store_address(c, world.state<rt::Launch>().os));
}

bool open_store_page(rt::World& world, const std::string& url) {
  if (!sdk::is_online(world)) {
    frame::open_dialog(world, "no_inet");
    return false;
  }
  if (url.empty()) {
    world.log().line("store: this build has no address for that page");
    return false;
  }
  return frame::backend(world).open_url(url);
}

void rate(rt::World& world) {
  // The dialogs close before the page is tried, so they are gone even when opening it fails.
  world.each<frame::dlg>([](frame::dlg& d) { d.user_event(frame::dlg::kClose); });
  const std::string url = app_store_page(world);
  // The empty test comes first, so the backend is not called without an address. Either failure
  // leaves "rate" as it was.
  if (url.empty() || !frame::backend(world).open_url(url)) {
    world.log().line("rate: the store page could not be handed over: '" + url + "'");
    return;
  }
  world.state<frame::FrameState>().setting["rate"] = 1;
  frame::save_settings(world);
}

}  // namespace services
