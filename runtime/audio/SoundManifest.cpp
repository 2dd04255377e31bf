#include "runtime/audio/SoundManifest.h"

#include <algorithm>
#include <set>

#include "runtime/audio/SoundBank.h"

namespace rt {

namespace {

std::string text_field(const nlohmann::json& entry, const char* key) {
  auto it = entry.find(key);
  return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::vector<SoundAsset> read_sound_manifest(const nlohmann::json& manifest,
                                            std::vector<std::string>* problems) {
  std::vector<SoundAsset> out;
  auto complain = [&](const std::string& what) {
    if (problems) problems->push_back(what);
  };
  if (!manifest.is_object() || !manifest.contains("sounds")) return out;
  const nlohmann::json& list = manifest["sounds"];
  if (!list.is_array()) {
    complain("\"sounds\" is not a list");
    return out;
  }
  std::set<SoundId> taken;
  std::vector<SoundAsset> named_only;
  for (const auto& entry : list) {
    if (!entry.is_object()) {
      complain("a sound entry is not an object");
      continue;
    }
    SoundAsset asset{kNoSound, text_field(entry, "name"), text_field(entry, "file")};
    const std::string label = asset.name.empty() ? entry.dump() : asset.name;
    if (asset.file.empty()) {
      complain("sound " + label + " has no file");
      continue;
    }
    auto number = entry.find("number");
    if (number == entry.end()) {
      if (asset.name.empty()) {
        complain("a sound has neither number nor name");
        continue;
      }
      named_only.push_back(std::move(asset));
      continue;
    }
    if (!number->is_number_integer() || number->get<long long>() < 0 ||
        number->get<long long>() >= SoundBank::kFirstRuntimeId) {
      complain("sound " + label + " has a bad number");
      continue;
    }
    asset.id = number->get<SoundId>();
    if (!taken.insert(asset.id).second) {
      complain("sound number " + std::to_string(asset.id) + " is given twice");
      continue;
    }
    out.push_back(std::move(asset));
  }
  SoundId next = taken.empty() ? 0 : *taken.rbegin() + 1;
  for (auto& asset : named_only) {
    asset.id = next++;
    out.push_back(std::move(asset));
  }
  return out;
}

}  // namespace rt
