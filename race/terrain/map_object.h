#pragma once
#include <nlohmann/json.hpp>

#include "runtime/core/Instance.h"

namespace race {

// An object placed from a map record. The loader creates it (its create handler runs before the
// record is known), hands it the record in `data`, then calls init() at once.
class map_object : public rt::Instance {
 public:
  nlohmann::json data;  // null until the loader sets it
  int inited = 0;

  // Works once: the object's own record work, then the record's nested records, spawned at
  // the record's "world_pos".
  void init();

 protected:
  // The object's own work with its record. False when it cannot stand and has gone.
  virtual bool init_from_record() { return true; }
};

}  // namespace race
