#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rt {

// A skeletal sprite as the art pipeline writes it: bones in a tree, image slots on bones
// (drawn in slot order), and named animations of keyframes in frames at fps.
struct SkeletonData {
  struct Bone {
    std::string name;
    int parent = -1;  // index of an earlier bone
    double x = 0, y = 0, angle = 0, sx = 1, sy = 1;
  };
  struct Slot {
    std::string name;
    int bone = 0;
    std::string image;  // relative to the data root
    double x = 0, y = 0, angle = 0, xorig = 0, yorig = 0, alpha = 1;
  };
  // One channel of keys: (t, value), in time order.
  using Channel = std::vector<std::pair<double, double>>;
  struct BoneTrack {
    Channel x, y, angle, sx, sy;
  };
  struct SlotTrack {
    Channel alpha;
    std::vector<std::pair<double, std::string>> image;
  };
  struct Animation {
    std::string name;
    double length = 0;  // frames
    bool loop = true;
    std::map<int, BoneTrack> bones;  // by bone index
    std::map<int, SlotTrack> slots;  // by slot index
    std::vector<std::pair<double, std::string>> events;
  };

  double fps = 30;
  std::vector<Bone> bones;
  std::vector<Slot> slots;
  std::vector<Animation> animations;  // in file order; the first is the one an instance starts with

  const Animation* animation(const std::string& name) const;
  std::vector<std::string> images() const;  // every image any slot can show
};

// Reads a skeleton file's text; none with the reason in error (the first fault found).
std::optional<SkeletonData> parse_skeleton(const std::string& text, std::string& error);

// The value of a channel at time t: linear between keys, held before the first and after
// the last; fallback when the channel has no keys.
double channel_value(const SkeletonData::Channel& c, double t, double fallback);

}  // namespace rt
