/*
 * Sends the consent value only while the stored flag reads 0, then raises the flag and writes the
 * file back.
 */
#include "services/gates/age/consent_report.h"

#include "runtime/core/World.h"
#include "runtime/storage/IniFile.h"
#include "runtime/storage/StoragePaths.h"
#include "services/analytics/send_event.h"

namespace services {

bool report_consent_once(rt::World& world, const std::string& consent_value) {
  auto file = world.state<rt::StoragePaths>().save_file("consent_info");
  if (!file) {
    world.log().line("consent: no save folder for consent_info; the consent is not reported");
    return false;
  }
  rt::IniFile ini = rt::IniFile::load(*file);
  // A flag already set ends the call before anything is sent.
  if (ini.read_real("consent", "init", 0) != 0) return false;
  send_event(world, "ads_counter", {"consent", consent_value});
  ini.write_real("consent", "init", 1);
  // The event has already gone out here, so a failed write is only logged and the result stays
  // true.
  if (!ini.save(*file)) world.log().line("consent: could not write " + file->string());
  return true;
}

}  // namespace services
