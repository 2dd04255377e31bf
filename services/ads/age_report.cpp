#include "services/ads/age_report.h"

namespace services {

void on_age_confirmed(rt::World& /*world*/, int /*age*/) {}

}  // namespace services
