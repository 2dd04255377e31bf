#include "services/ads/age_report.h"

#include <string>

#include "platform/ad_sdk.h"
#include "services/analytics/send_event.h"

namespace services {

void on_age_confirmed(rt::World& world, int age) {
  sdk::AdSdk_setAge(world, age);
  send_event(world, "ads_counter", {"age_gate", "age_input", std::to_string(age)});
  // The truth value as a number, like every other value the game reports.
  send_event(world, "ads_counter", {"age_gate", "adult", age > 13 ? "1" : "0"});
}

}  // namespace services
