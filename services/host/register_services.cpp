/*
 * Connects the services to the frame at boot by filling its link table with factories and
 * functions. The frame can then create these instances by name and call the services without
 * knowing their types.
 */
#include "services/host/register_services.h"

#include "frame/FrameLinks.h"
#include "runtime/core/World.h"
#include "services/ServicesState.h"
#include "services/ads/mediation_child.h"
#include "services/analytics/analytics.h"
#include "services/analytics/send_event.h"
#include "services/config/build_config.h"
#include "services/config/remote_config_host.h"
#include "services/gates/age_input_controller.h"
#include "services/gates/register_gates.h"
#include "services/host/service_host.h"

namespace services {

namespace {

template <class T>
frame::FrameLinks::Factory factory() {
  // The return type is spelled out because a deduced one would drop the reference and return a
  // copy.
  return [](rt::World& w, double x, double y, double depth) -> rt::Instance& {
    return w.create<T>(x, y, depth);
  };
}

}  // namespace

void register_services(rt::World& world) {
  build_config(world);  // read at boot, so a bad file is told at once
  auto& links = world.state<frame::FrameLinks>();
  links.factories["age_input_controller"] = factory<age_input_controller>();
  links.factories["service_host"] = factory<service_host>();
  links.factories["remote_config_host"] = factory<remote_config_host>();
  links.factories["analytics"] = factory<analytics>();
  links.factories["mediation_child"] = factory<mediation_child>();
  links.send_event = send_event;
  // Looked up by index at each call, so the frame gets the current generation's image, made on
  // first use.
  links.spr_text = [](rt::World& w, int index) { return w.state<ServicesState>().spr_text.image(index); };
  register_gates(world);
}

}  // namespace services
