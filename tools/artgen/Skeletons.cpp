/*
 * Builds the JSON descriptions of the skeletal sprites: bones, the slots that hang pictures on
 * them, and animations as keys over time. skeleton() picks a builder by the rig's name and then
 * checks that the animations the inventory asks for are there. The builders put their data
 * together from small helpers, of which merge matters most, since it turns separate property
 * tracks into one list per bone. No state is kept between calls. Slot origins are pixels inside
 * the pictures, so they have to agree with the sizes given by natural_size in Rigs.cpp.
 */
#include "tools/artgen/Skeletons.h"

#include <map>
#include <stdexcept>

namespace art {
namespace {

using nlohmann::json;

// The parent is given by name, empty for the root. The rigs here list a parent before its
// children. Scale starts at 1.
json bone(const std::string& name, const std::string& parent, double x, double y, double angle = 0) {
  return {{"name", name}, {"parent", parent}, {"x", x}, {"y", y}, {"angle", angle}, {"sx", 1}, {"sy", 1}};
}
// xorig and yorig name the pixel of the image that sits on the bone, and so the point it turns and
// scales around. An alpha of 0 keeps the slot hidden until an animation shows it.
json slot(const std::string& name, const std::string& b, const std::string& image, double xorig, double yorig, double alpha = 1,
          double x = 0, double y = 0) {
  return {{"name", name}, {"bone", b}, {"image", image}, {"x", x}, {"y", y}, {"angle", 0}, {"xorig", xorig}, {"yorig", yorig}, {"alpha", alpha}};
}
json key(double t, const char* what, double v) { return {{"t", t}, {what, v}}; }
json keys(const char* what, std::initializer_list<std::pair<double, double>> tv) {
  json a = json::array();
  for (auto [t, v] : tv) a.push_back(key(t, what, v));
  return a;
}
// Keys of several properties of one bone merged by time, as the format keeps one list per bone.
json merge(std::initializer_list<json> lists) {
  // The map sorts by time, and keys with equal times become one object. Angle keys at 0, 8, 36 and
  // 45 with sx keys at 0, 6, 8, 36, 38 and 45 give six keys, the one at 6 holding sx alone. If two
  // lists set the same property at the same time, the later list wins.
  std::map<double, json> by_t;
  for (const auto& l : lists)
    for (const auto& k : l) by_t[k["t"].get<double>()].update(k);
  json out = json::array();
  for (auto& [t, k] : by_t) out.push_back(k);
  return out;
}

// The figure's origin is its seat: the bottom of the torso. It leans into the ride and sticks its
// tongue out, looking back, when it overtakes.
json driver(int d) {
  const std::string dir = "sprites/driver/" + std::to_string(d) + "/";
  json j = {{"fps", 30}};
  // Up is negative: the head sits 44 above the seat, and the tongue hangs on the head so that it
  // follows its turns and its mirroring.
  j["bones"] = {bone("root", "", 0, 0), bone("torso", "root", 0, 0), bone("head", "torso", 2, -44), bone("tongue", "head", 16, -16)};
  j["slots"] = {slot("torso", "torso", dir + "torso.png", 28, 50), slot("head", "head", dir + "head.png", 33, 60),
                slot("tongue", "tongue", dir + "tongue.png", 9, 2, 0)};
  // In the looping animations the last key repeats the first, so that there is no jump when they
  // start over.
  json idle = {{"length", 60}, {"loop", true}};
  idle["bones"] = {{"torso", keys("angle", {{0, 0}, {30, 2}, {60, 0}})},
                   {"head", merge({keys("angle", {{0, 0}, {30, -4}, {60, 0}}), keys("y", {{0, 0}, {30, -1.5}, {60, 0}})})}};
  json rides = {{"length", 20}, {"loop", true}};
  rides["bones"] = {{"torso", keys("angle", {{0, -6}, {10, -10}, {20, -6}})},
                    {"head", merge({keys("angle", {{0, 4}, {10, -2}, {20, 4}}), keys("y", {{0, 0}, {10, 2}, {20, 0}})})}};
  json over = {{"length", 45}, {"loop", false}};
  // The head flips between 6 and 8 through sx = -1 and turns back between 36 and 38. The tongue's
  // alpha reaches 1 at 8 and is back at 0 by 38, so these times have to move together. The body
  // returns to an angle of 0 at the end.
  over["bones"] = {{"torso", keys("angle", {{0, -4}, {10, 6}, {35, 6}, {45, 0}})},
                   {"head", merge({keys("angle", {{0, 0}, {8, 14}, {36, 14}, {45, 0}}), keys("sx", {{0, 1}, {6, 1}, {8, -1}, {36, -1}, {38, 1}, {45, 1}})})},
                   {"tongue", merge({keys("sy", {{0, 0.6}, {12, 1.2}, {16, 0.8}, {20, 1.2}, {24, 0.8}, {28, 1.2}, {45, 1}})})}};
  over["slots"] = {{"tongue", keys("alpha", {{0, 0}, {8, 1}, {34, 1}, {38, 0}})}};
  j["animations"] = {{"idle", idle}, {"action_rides", rides}, {"overtaking", over}};
  return j;
}

// The far arm, drawn behind the body: it holds the wheel, shakes with the ride and waves when the
// driver overtakes.
json arm(int d) {
  const std::string dir = "sprites/driver/" + std::to_string(d) + "/";
  json j = {{"fps", 30}};
  // The fore-arm hangs on the upper arm 34 along its length, near the far end of the 42 pixel
  // picture, so lifting the upper arm carries it along.
  j["bones"] = {bone("root", "", 0, 0), bone("upper", "root", 6, -36, -30), bone("fore", "upper", 34, 0, 24)};
  j["slots"] = {slot("upper", "upper", dir + "arm_upper.png", 6, 9), slot("fore", "fore", dir + "arm_fore.png", 6, 9)};
  json idle = {{"length", 60}, {"loop", true}};
  idle["bones"] = {{"upper", keys("angle", {{0, 0}, {30, 4}, {60, 0}})}};
  json rides = {{"length", 20}, {"loop", true}};
  rides["bones"] = {{"upper", keys("angle", {{0, -4}, {10, 6}, {20, -4}})}, {"fore", keys("angle", {{0, 0}, {10, -6}, {20, 0}})}};
  json over = {{"length", 45}, {"loop", false}};
  // Names and lengths match those in driver(), so that arm and body can run side by side. The arm
  // is up from 8 to 36, while the head looks back, and the fore-arm swings between 20 and 50 to
  // wave.
  over["bones"] = {{"upper", keys("angle", {{0, 0}, {8, 100}, {36, 100}, {45, 0}})},
                   {"fore", keys("angle", {{0, 0}, {8, 20}, {14, 50}, {20, 20}, {26, 50}, {32, 20}, {45, 0}})}};
  j["animations"] = {{"idle", idle}, {"action_rides", rides}, {"overtaking", over}};
  return j;
}

json splats(const inventory::Skeleton& skel) {
  json j = {{"fps", 30}};
  j["bones"] = {bone("root", "", 0, 0), bone("blob", "root", 0, 0), bone("drip0", "root", -40, 30), bone("drip1", "root", 10, 50),
                bone("drip2", "root", 50, 24)};
  j["slots"] = {slot("blob", "blob", "sprites/splat/dirt_0.png", 110, 110, 0)};
  for (int k = 0; k < 3; ++k) j["slots"].push_back(slot("drip" + std::to_string(k), "drip" + std::to_string(k), "sprites/splat/drop_dirt.png", 15, 10, 0));
  json anims = json::object();
  for (const auto& name : skel.animations) {
    // Animation names end in a number: "dirt_0" splits into colour "dirt" and v = 0. Cutting at
    // the last underscore lets a colour contain one itself. stoi throws if no number follows.
    const auto cut = name.rfind('_');
    const std::string colour = name.substr(0, cut);
    const int v = std::stoi(name.substr(cut + 1));
    const std::string image = "sprites/splat/" + name + ".png", drop = "sprites/splat/drop_" + colour + ".png";
    // Short, so that a wheel ploughing through mud (a handful of splats every step) leaves the
    // road in sight again a moment after it is out.
    const double len = 36 + 6 * v;
    json a = {{"length", len}, {"loop", false}};
    a["bones"] = {{"blob", merge({keys("sx", {{0, 0.3}, {4, 1.12}, {8, 1}}), keys("sy", {{0, 0.3}, {4, 1.12}, {8, 1}})})}};
    // The first key also sets the image, replacing the dirt picture the slot starts with. The blob
    // stays opaque until 14 before the end and then fades.
    json bl = json::array({{{"t", 0}, {"image", image}, {"alpha", 1}}, {{"t", len - 14}, {"alpha", 1}}, {{"t", len}, {"alpha", 0}}});
    a["slots"] = {{"blob", bl}};
    for (int k = 0; k < 3; ++k) {
      const std::string dn = "drip" + std::to_string(k);
      // Drops exactly one of the three: drip2 for v = 0, drip1 for v = 1 and drip0 for v = 2.
      if ((k + v) % 3 == 2) continue;  // not every splat drips from every spot
      // Drips wait until 6, when the blob has spread, and then slide down by 40, 58 or 76, so they
      // drift apart. Their alpha rises over the same wait.
      a["bones"][dn] = keys("y", {{0, 0}, {6, 0}, {len, 40 + 18.0 * k}});
      a["slots"][dn] = json::array({{{"t", 0}, {"image", drop}, {"alpha", 0}}, {{"t", 6}, {"alpha", 1}}, {{"t", len - 14}, {"alpha", 1}}, {{"t", len}, {"alpha", 0}}});
    }
    anims[name] = a;
  }
  j["animations"] = anims;
  return j;
}

json win_end() {
  json j = {{"fps", 30}};
  j["bones"] = {bone("root", "", 0, 0), bone("rays", "root", 0, -20), bone("trophy", "root", 0, -10), bone("ribbon", "root", 0, 150),
                bone("star0", "root", -200, -120), bone("star1", "root", 210, -90), bone("star2", "root", 0, -230)};
  // The origins are the centres of the pictures, for example (130, 150) in the 260 by 300 trophy,
  // so everything grows and turns around its middle.
  j["slots"] = {slot("rays", "rays", "UI/win_end/rays.png", 320, 320, 0), slot("trophy", "trophy", "UI/win_end/trophy.png", 130, 150),
                slot("ribbon", "ribbon", "UI/win_end/ribbon.png", 220, 55)};
  for (int k = 0; k < 3; ++k) j["slots"].push_back(slot("star" + std::to_string(k), "star" + std::to_string(k), "UI/win_end/star.png", 42, 42));
  json a = {{"length", 60}, {"loop", false}};
  // The trophy overshoots to 1.2 and settles at 24. The ribbon waits, low and narrow, until 20 and
  // is in place at 30.
  a["bones"] = {{"trophy", merge({keys("sx", {{0, 0}, {16, 1.2}, {24, 1}}), keys("sy", {{0, 0}, {16, 1.2}, {24, 1}})})},
                {"rays", keys("angle", {{0, 0}, {60, 60}})},
                {"ribbon", merge({keys("y", {{0, 200}, {20, 200}, {30, 0}}), keys("sx", {{0, 0.2}, {20, 0.2}, {30, 1}})})}};
  for (int k = 0; k < 3; ++k) {
    // The stars start at 22, 27 and 32, peak 6 later and settle 10 later.
    const double t0 = 22 + 5 * k;
    a["bones"]["star" + std::to_string(k)] =
        merge({keys("sx", {{0, 0}, {t0, 0}, {t0 + 6, 1.3}, {t0 + 10, 1}}), keys("sy", {{0, 0}, {t0, 0}, {t0 + 6, 1.3}, {t0 + 10, 1}}), keys("angle", {{0, 0}, {60, -40}})});
  }
  a["slots"] = {{"rays", keys("alpha", {{0, 0}, {14, 0.9}, {60, 0.9}})}};
  // The event falls at 38, when the last star is at its largest; move it if the star timing
  // changes.
  a["events"] = json::array({{{"t", 38}, {"name", "stop"}}});
  j["animations"] = {{"animation", a}};
  return j;
}

}  // namespace

nlohmann::json skeleton(const inventory::Skeleton& skel, const inventory::Inventory&) {
  json j;
  if (skel.rig == "driver") j = driver(skel.driver);
  else if (skel.rig == "arm") j = arm(skel.driver);
  else if (skel.rig == "splats") j = splats(skel);
  else if (skel.rig == "win_end") j = win_end();
  else throw std::runtime_error(skel.file + ": unknown rig " + skel.rig);
  // Catches a name in the inventory that the rig does not build, at generation time instead of in
  // the game. Animations the inventory does not list stay in the output.
  for (const auto& name : skel.animations)
    if (!j["animations"].contains(name)) throw std::runtime_error(skel.file + ": rig lacks animation " + name);
  return j;
}

}  // namespace art
