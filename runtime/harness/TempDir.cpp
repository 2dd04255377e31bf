/*
 * Makes a uniquely named folder under the system's temp directory, or throws, and removes it with
 * its contents on destruction, ignoring errors.
 */
#include "runtime/harness/TempDir.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace rt {

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "hillhop-XXXXXX").string();
  if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace rt
