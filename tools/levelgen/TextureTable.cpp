#include "tools/levelgen/TextureTable.h"

#include <stdexcept>

namespace levelgen {

TextureTable::TextureTable(const nlohmann::json& table) {
  if (!table.is_object()) throw std::runtime_error("the texture table is not an object");
  for (const auto& [name, entry] : table.items()) {
    const double w = entry.value("width", 0.0), h = entry.value("height", 0.0);
    if (!(w > 0 && h > 0)) throw std::runtime_error("texture " + name + " needs a positive width and height");
    // Each picture is a texture of its own, so its frame spans the whole texture.
    frames_[name] = race::PictureFrame{w, h, 0, 0, 1, 1};
  }
}

const race::PictureFrame& TextureTable::frame(const std::string& name) const {
  auto it = frames_.find(name);
  if (it == frames_.end()) throw std::runtime_error("picture \"" + name + "\" is not in the texture table");
  return it->second;
}

}  // namespace levelgen
