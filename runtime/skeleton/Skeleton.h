#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/Instance.h"
#include "runtime/gfx/OwnedSprite.h"
#include "runtime/gfx/Sprite.h"
#include "runtime/skeleton/SkeletonData.h"

namespace rt {

class World;

// What an instance showing a skeletal sprite plays: kept on the instance. Its animation speed
// is the instance's image_speed (0 freezes it); image_index follows the current frame.
struct SkeletonState final : Attachment {
  int sprite = -1;
  std::string animation;
  double time = 0;  // frames of the skeleton's fps
  bool ended = false;
  // The animation being faded out, while a mix runs.
  std::string previous;
  double previous_time = 0;
  double mix_elapsed = 0, mix_length = 0;                       // seconds
  std::map<std::pair<std::string, std::string>, double> mixes;  // (from, to) -> seconds
  std::vector<std::string> events;                              // named keys passed in the last frame
};

// A skeletal sprite in the sprite table: it draws and advances the instances that show it.
class SkeletonSprite : public SpriteBehaviour {
 public:
  SkeletonSprite(World& world, SkeletonData data);
  void draw(Renderer& renderer, const Instance& instance) override;
  void animate(Instance& instance) override;
  const SkeletonData& data() const { return data_; }

  // The pose's bone transforms (2 x 3, room units) for an animation state, in bone order.
  std::vector<std::array<double, 6>> pose(const SkeletonState& state) const;

 private:
  World& world_;
  SkeletonData data_;
  std::map<std::string, OwnedSprite> images_;
};

// Registers the asset list's skeletons at their numbers (named-only ones after the other
// sprites). Installs nothing into the frame loop: the renderer's animate hook advances them.
void load_skeletons(World& world);
// Starts reading and parsing the asset list's skeleton files on a thread (while the window
// opens); load_skeletons then takes what it read.
void read_skeletons_ahead(World& world);
// A skeleton file by its data path ("UI/win_end/zastavka.json") as a new sprite id; -1 with
// one log line when it cannot be read.
int load_skeleton_sprite(World& world, const std::string& data_path);

// The instance's skeleton state; none when its sprite is not skeletal.
SkeletonState* skeleton_state(Instance& instance);
// Switches to a named animation from its first frame, cross-fading over the mix set for
// (current, name) if there is one. False when the sprite has no such animation.
bool skeleton_set_animation(Instance& instance, const std::string& name);
std::string skeleton_animation(Instance& instance);
double skeleton_frame(Instance& instance);
// The cross-fade, in seconds, whenever the instance changes from one animation to the other.
void skeleton_set_mix(Instance& instance, const std::string& from, const std::string& to, double seconds);

}  // namespace rt
