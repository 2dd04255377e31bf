/*
 * Gives ids in two passes, because the ids of named-only sounds start past the largest accepted
 * number, which is known only once the whole list is read.
 */
#include "runtime/audio/SoundManifest.h"

#include <algorithm>

#include "runtime/audio/SoundBank.h"

namespace rt {

std::vector<SoundAsset> assign_sound_ids(const std::vector<SoundEntry>& sounds, std::vector<std::string>* problems) {
  std::vector<SoundAsset> out;
  std::vector<const SoundEntry*> named_only;
  SoundId next = 0;
  for (const SoundEntry& entry : sounds) {
    if (!entry.number) {
      named_only.push_back(&entry);
      continue;
    }
    if (*entry.number >= SoundBank::kFirstRuntimeId) {
      if (problems) problems->push_back("sound " + entry.name + " has a bad number");
      continue;
    }
    out.push_back({*entry.number, entry.name, entry.file});
    next = std::max(next, *entry.number + 1);
  }
  // With 3 and 7 accepted, next is 8, so the named-only sounds get 8, 9 and so on.
  for (const SoundEntry* entry : named_only) out.push_back({next++, entry->name, entry->file});
  return out;
}

}  // namespace rt
