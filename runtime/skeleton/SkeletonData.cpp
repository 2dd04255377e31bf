/*
 * Parses skeleton JSON into SkeletonData and reads values back out of its keyed channels.
 * parse_skeleton limits the nesting, parses the text and passes it to read, which reports bad
 * content by throwing a Fault that parse_skeleton turns into the error text. Bones are read before
 * slots and both before animations, because names are resolved to indices as they are met. The
 * channels are sorted on loading, and channel_value depends on that order.
 */
#include "runtime/skeleton/SkeletonData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "runtime/storage/JsonText.h"
#include "runtime/storage/StoragePaths.h"

namespace rt {

namespace {

using json = nlohmann::ordered_json;

// Not derived from std::exception, so only a handler that names it, as in parse_skeleton, catches
// it.
struct Fault {
  std::string what;
};

// Missing and null both give the fallback; another type is an error instead of being converted.
double num(const json& j, const char* key, double fallback) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return fallback;
  if (!it->is_number()) throw Fault{std::string("\"") + key + "\" is not a number"};
  return it->get<double>();
}

// Required means present and not null: an empty text still passes.
std::string text(const json& j, const char* key, bool required) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) {
    if (required) throw Fault{std::string("missing \"") + key + "\""};
    return {};
  }
  if (!it->is_string()) throw Fault{std::string("\"") + key + "\" is not a text"};
  return it->get<std::string>();
}

const json& list(const json& j, const char* key) {
  // Static, because a reference to it is returned and must outlive the call.
  static const json empty = json::array();
  auto it = j.find(key);
  if (it == j.end()) return empty;
  // Unlike in num and text, an explicit null is refused here.
  if (!it->is_array()) throw Fault{std::string("\"") + key + "\" is not a list"};
  return *it;
}

// The first match wins if a name is repeated; the callers turn -1 into an error or use it as a
// missing parent.
template <class T>
int index_of(const std::vector<T>& items, const std::string& name) {
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].name == name) return static_cast<int>(i);
  return -1;
}

// A key adds only to the channels it names: {"t": 10, "x": 4} puts (10, 4) into x and leaves y
// without a key.
void add_key(SkeletonData::Channel& c, const json& key, const char* field, double t) {
  if (key.contains(field)) c.emplace_back(t, num(key, field, 0));
}

// The stable sort keeps keys of equal time in file order, so two keys at one time make a jump:
// between other keys, that exact time gives the later value.
void sort_channel(SkeletonData::Channel& c) {
  std::stable_sort(c.begin(), c.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

SkeletonData read(const json& doc) {
  if (!doc.is_object()) throw Fault{"not a JSON object"};
  SkeletonData d;
  d.fps = num(doc, "fps", 30);
  // Playback steps are multiplied by fps, so 0 would freeze the animations and a negative value
  // run them backwards.
  if (d.fps <= 0) throw Fault{"\"fps\" must be above 0"};
  for (const json& b : list(doc, "bones")) {
    SkeletonData::Bone bone;
    bone.name = text(b, "name", true);
    const std::string parent = text(b, "parent", false);
    if (!parent.empty()) {
      // Only the bones read so far are searched, and this one is not among them yet. A parent's
      // index is therefore lower than its child's, which rules out cycles and lets pose work in a
      // single pass.
      bone.parent = index_of(d.bones, parent);
      if (bone.parent < 0)
        throw Fault{"bone \"" + bone.name + "\": parent \"" + parent + "\" is not an earlier bone"};
    }
    bone.x = num(b, "x", 0), bone.y = num(b, "y", 0), bone.angle = num(b, "angle", 0);
    bone.sx = num(b, "sx", 1), bone.sy = num(b, "sy", 1);
    d.bones.push_back(bone);
  }
  if (d.bones.empty()) throw Fault{"no bones"};
  for (const json& s : list(doc, "slots")) {
    SkeletonData::Slot slot;
    slot.name = text(s, "name", true);
    const std::string bone = text(s, "bone", true);
    slot.bone = index_of(d.bones, bone);
    if (slot.bone < 0) throw Fault{"slot \"" + slot.name + "\": no bone \"" + bone + "\""};
    slot.image = text(s, "image", false);
    // Checked here and again for image keys, since these paths are later handed to the renderer
    // for loading.
    if (!slot.image.empty() && !is_contained_relative(slot.image))
      throw Fault{"slot \"" + slot.name + "\": image leaves the data folder"};
    slot.x = num(s, "x", 0), slot.y = num(s, "y", 0), slot.angle = num(s, "angle", 0);
    slot.xorig = num(s, "xorig", 0), slot.yorig = num(s, "yorig", 0), slot.alpha = num(s, "alpha", 1);
    d.slots.push_back(slot);
  }
  auto anims = doc.find("animations");
  if (anims != doc.end()) {
    if (!anims->is_object()) throw Fault{"\"animations\" is not a record"};
    // The ordered JSON type keeps file order, and that matters: the first animation is the one an
    // instance starts with.
    for (const auto& [name, a] : anims->items()) {
      if (!a.is_object()) throw Fault{"animation \"" + name + "\" is not a record"};
      SkeletonData::Animation anim;
      anim.name = name;
      anim.length = num(a, "length", 0);
      // A loop that is not true or false makes the library throw; parse_skeleton catches that as
      // well.
      anim.loop = a.value("loop", true);
      // Bones that are missing or not a record are passed over, and the animation leaves them all
      // at rest.
      if (auto bones = a.find("bones"); bones != a.end() && bones->is_object()) {
        for (const auto& [bone, keys] : bones->items()) {
          const int bi = index_of(d.bones, bone);
          if (bi < 0) throw Fault{"animation \"" + name + "\": no bone \"" + bone + "\""};
          auto& track = anim.bones[bi];
          if (!keys.is_array())
            throw Fault{"animation \"" + name + "\": keys of \"" + bone + "\" are not a list"};
          for (const json& k : keys) {
            const double t = num(k, "t", 0);
            add_key(track.x, k, "x", t), add_key(track.y, k, "y", t), add_key(track.angle, k, "angle", t);
            add_key(track.sx, k, "sx", t), add_key(track.sy, k, "sy", t);
          }
          // Sorted once all the keys are in, so the file may list them in any order.
          for (auto* c : {&track.x, &track.y, &track.angle, &track.sx, &track.sy}) sort_channel(*c);
        }
      }
      if (auto slots = a.find("slots"); slots != a.end() && slots->is_object()) {
        for (const auto& [slot, keys] : slots->items()) {
          const int si = index_of(d.slots, slot);
          if (si < 0) throw Fault{"animation \"" + name + "\": no slot \"" + slot + "\""};
          auto& track = anim.slots[si];
          if (!keys.is_array())
            throw Fault{"animation \"" + name + "\": keys of \"" + slot + "\" are not a list"};
          for (const json& k : keys) {
            const double t = num(k, "t", 0);
            add_key(track.alpha, k, "alpha", t);
            if (k.contains("image")) {
              // A null picture is an error here, while a null number is read as its fallback.
              std::string img = text(k, "image", true);
              if (!is_contained_relative(img))
                throw Fault{"slot \"" + slot + "\": image leaves the data folder"};
              track.image.emplace_back(t, std::move(img));
            }
          }
          sort_channel(track.alpha);
          // Draw takes the last picture whose time has been reached, so these must ascend too,
          // with file order deciding between equal times.
          std::stable_sort(track.image.begin(), track.image.end(),
                           [](const auto& x, const auto& y) { return x.first < y.first; });
        }
      }
      // Left unsorted: animate tests every event on each step, and those passed together are
      // reported in file order.
      for (const json& e : list(a, "events")) anim.events.emplace_back(num(e, "t", 0), text(e, "name", true));
      d.animations.push_back(std::move(anim));
    }
  }
  return d;
}

}  // namespace

// The pointer leads into the animations vector, so it holds only while that vector is unchanged.
const SkeletonData::Animation* SkeletonData::animation(const std::string& name) const {
  for (const auto& a : animations)
    if (a.name == name) return &a;
  return nullptr;
}

// Each path once, in order of first use: the slots' own pictures, then those that keys switch to.
std::vector<std::string> SkeletonData::images() const {
  std::vector<std::string> out;
  auto add = [&](const std::string& s) {
    if (!s.empty() && std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
  };
  for (const auto& s : slots) add(s.image);
  for (const auto& a : animations)
    for (const auto& [i, track] : a.slots)
      for (const auto& [t, img] : track.image) add(img);
  return out;
}

std::optional<SkeletonData> parse_skeleton(const std::string& source, std::string& error) {
  // Kept in file order, so not through parse_json; the same depth limit holds.
  if (json_nesting(source) > kMaxJsonNesting) {
    error = "JSON nests deeper than " + std::to_string(kMaxJsonNesting) + " levels";
    return std::nullopt;
  }
  // The false asks for a discarded value instead of an exception when the text is not JSON.
  json doc = json::parse(source, nullptr, false);
  if (doc.is_discarded()) {
    error = "not JSON";
    return std::nullopt;
  }
  try {
    return read(doc);
  } catch (const Fault& f) {
    error = f.what;
  } catch (const json::exception& e) {
    error = e.what();
  }
  return std::nullopt;
}

double channel_value(const SkeletonData::Channel& c, double t, double fallback) {
  if (c.empty()) return fallback;
  // Outside the keys the nearest value is held, so a channel with one key is constant.
  if (t <= c.front().first) return c.front().second;
  if (t >= c.back().first) return c.back().second;
  // The two tests above leave t strictly between the first and last times, so hi is neither the
  // first key nor the end and hi - 1 exists.
  auto hi = std::upper_bound(c.begin(), c.end(), t, [](double v, const auto& k) { return v < k.first; });
  auto lo = hi - 1;
  const double span = hi->first - lo->first;
  // With the keys (0, 0) and (10, 20), t = 4 gives 0 + 20 * 4 / 10 = 8.
  return span <= 0 ? hi->second : lo->second + (hi->second - lo->second) * (t - lo->first) / span;
}

}  // namespace rt
