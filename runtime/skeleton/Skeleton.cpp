/*
 * Loads skeletal sprites, plays their animations and draws them as textured quads. A skeleton file
 * becomes a SkeletonSprite in the renderer's sprite table, shared by the instances that show it,
 * while the playing position lives in a SkeletonState on each instance. animate moves that
 * position on and collects the events passed; draw turns it into bone transforms through pose and
 * hangs each slot's picture on its bone. ensure_state comes before each use of the state, because
 * it restarts playback when the instance has changed sprite.
 */
#include "runtime/skeleton/Skeleton.h"

#include <cmath>
#include <future>
#include <numbers>
#include <optional>

#include "runtime/assets/AssetManifest.h"
#include "runtime/core/World.h"
#include "runtime/gfx/Renderer.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/StoragePaths.h"

namespace rt {

namespace {

using Affine = std::array<double, 6>;  // x' = a x + b y + c; y' = d x + e y + f

// The result applies m first and p second, so p is the parent. The third row is taken as 0 0 1,
// which is why p's own offset enters only the last column.
Affine multiply(const Affine& p, const Affine& m) {
  return {p[0] * m[0] + p[1] * m[3], p[0] * m[1] + p[1] * m[4], p[0] * m[2] + p[1] * m[5] + p[2],
          p[3] * m[0] + p[4] * m[3], p[3] * m[1] + p[4] * m[4], p[3] * m[2] + p[4] * m[5] + p[5]};
}

// Translate, then turn counter-clockwise on screen (y grows down), then scale.
Affine placed(double x, double y, double angle, double sx, double sy) {
  // A point is scaled first, then turned, then moved. At 90 degrees the point (1, 0) lands on (0,
  // -1), which is up on the screen.
  const double r = angle * std::numbers::pi / 180.0, c = std::cos(r), s = std::sin(r);
  return {c * sx, s * sy, x, -s * sx, c * sy, y};
}

struct Local {
  double x, y, angle, sx, sy;
};

// Keys are relative to the rest pose: offsets and angles add, scales multiply. A rest angle of 30
// with a key of 15 gives 45, a rest scale of 2 with a key of 1.5 gives 3. The fallbacks 0 and 1
// leave a channel without keys at rest.
Local bone_local(const SkeletonData& d, int bone, const SkeletonData::Animation* a, double t) {
  const auto& b = d.bones[bone];
  Local l{b.x, b.y, b.angle, b.sx, b.sy};
  if (!a) return l;
  auto it = a->bones.find(bone);
  if (it == a->bones.end()) return l;
  const auto& tr = it->second;
  l.x += channel_value(tr.x, t, 0);
  l.y += channel_value(tr.y, t, 0);
  l.angle += channel_value(tr.angle, t, 0);
  l.sx *= channel_value(tr.sx, t, 1);
  l.sy *= channel_value(tr.sy, t, 1);
  return l;
}

SkeletonState& ensure_state(Instance& inst, const SkeletonData& d) {
  SkeletonState* st = inst.attachment<SkeletonState>();
  if (!st) st = &inst.attach(std::make_unique<SkeletonState>());
  // A fresh state has sprite -1 and is filled by this same branch. The mixes are left alone, so
  // they outlast a change of sprite.
  if (st->sprite != inst.sprite_index) {
    st->sprite = inst.sprite_index;
    st->animation = d.animations.empty() ? "" : d.animations.front().name;
    st->time = 0;
    st->ended = false;
    st->previous.clear();
    st->mix_length = st->mix_elapsed = 0;
  }
  return *st;
}

// Null without a renderer, for an unknown sprite, or for one with another behaviour or none.
SkeletonSprite* skeleton_of(Instance& inst) {
  Renderer* r = Renderer::of(inst.world());
  const Sprite* s = r ? r->sprite(inst.sprite_index) : nullptr;
  return s ? dynamic_cast<SkeletonSprite*>(s->behaviour.get()) : nullptr;
}

}  // namespace

SkeletonSprite::SkeletonSprite(World& world, SkeletonData data) : world_(world), data_(std::move(data)) {
  Renderer* r = Renderer::of(world_);
  if (!r) return;
  // The pictures are decoded when the skeleton is first drawn: the drivers and splats are
  // listed for the whole run but shown only in a race.
  for (const std::string& path : data_.images()) {
    const int id = r->load_sprite_later(path);
    // A picture that got no id is left out of the map, and draw then skips the slots that show it.
    if (id >= 0) images_.emplace(path, OwnedSprite(*r, id));
  }
}

std::vector<Affine> SkeletonSprite::pose(const SkeletonState& st) const {
  const auto* current = data_.animation(st.animation);
  // A mix_length of 0 means that no mix runs; then k is 1 and the current animation is used alone.
  const auto* previous = st.mix_length > 0 ? data_.animation(st.previous) : nullptr;
  const double k = previous ? std::clamp(st.mix_elapsed / st.mix_length, 0.0, 1.0) : 1;
  std::vector<Affine> world(data_.bones.size());
  for (std::size_t i = 0; i < data_.bones.size(); ++i) {
    Local l = bone_local(data_, static_cast<int>(i), current, st.time);
    if (previous) {
      const Local p = bone_local(data_, static_cast<int>(i), previous, st.previous_time);
      // Blends the local values before they are chained to the parent. With a mix of 0.5 seconds
      // and 0.2 elapsed, k is 0.4, and an angle going from 10 to 60 stands at 30. Angles are not
      // wrapped: 350 to 10 passes through 180.
      l = {p.x + (l.x - p.x) * k, p.y + (l.y - p.y) * k, p.angle + (l.angle - p.angle) * k,
           p.sx + (l.sx - p.sx) * k, p.sy + (l.sy - p.sy) * k};
    }
    const Affine local = placed(l.x, l.y, l.angle, l.sx, l.sy);
    const int parent = data_.bones[i].parent;
    // The parser accepts only an earlier bone as parent, so world[parent] is already filled here.
    world[i] = parent >= 0 ? multiply(world[parent], local) : local;
  }
  return world;
}

void SkeletonSprite::draw(Renderer& r, const Instance& inst) {
  // The state may have to be created or reset here, as an instance can be drawn before animate has
  // seen its present sprite.
  auto& mutable_inst = const_cast<Instance&>(inst);
  const SkeletonState& st = ensure_state(mutable_inst, data_);
  const auto bones = pose(st);
  const auto* anim = data_.animation(st.animation);
  const Affine base = placed(inst.x, inst.y, inst.image_angle, inst.image_xscale, inst.image_yscale);
  for (std::size_t i = 0; i < data_.slots.size(); ++i) {
    const auto& slot = data_.slots[i];
    std::string image = slot.image;
    double alpha = slot.alpha;
    if (anim) {
      if (auto it = anim->slots.find(static_cast<int>(i)); it != anim->slots.end()) {
        // An alpha key replaces the slot's own alpha instead of multiplying it. Slots follow the
        // current animation only; a mix blends just the bones.
        alpha = channel_value(it->second.alpha, st.time, alpha);
        // Pictures switch without blending. The keys are sorted by time, so the last one reached
        // wins, and before the first key the slot's own picture stays.
        for (const auto& [t, img] : it->second.image)
          if (t <= st.time) image = img;
      }
    }
    auto found = images_.find(image);
    if (found == images_.end() || alpha <= 0) continue;
    const Sprite* s = r.sprite(found->second.id());
    if (!s) continue;
    // Read from the right: the slot's placing on its bone, the bone in the skeleton, the skeleton
    // in the room.
    const Affine m = multiply(multiply(base, bones[slot.bone]), placed(slot.x, slot.y, slot.angle, 1, 1));
    // Corners around the picture's origin, clockwise from the top left: a width of 40 with xorig
    // 10 runs from -10 to 30.
    const double lx[4] = {-slot.xorig, s->width - slot.xorig, s->width - slot.xorig, -slot.xorig};
    const double ly[4] = {-slot.yorig, -slot.yorig, s->height - slot.yorig, s->height - slot.yorig};
    std::array<double, 8> corners;
    for (int c = 0; c < 4; ++c) {
      corners[2 * c] = m[0] * lx[c] + m[1] * ly[c] + m[2];
      corners[2 * c + 1] = m[3] * lx[c] + m[4] * ly[c] + m[5];
    }
    r.draw_quad(s->frame(0), corners, inst.image_blend, alpha * inst.image_alpha);
  }
}

void SkeletonSprite::animate(Instance& inst) {
  SkeletonState& st = ensure_state(inst, data_);
  // Cleared even when the animation is frozen, so a key passed earlier is not reported again.
  st.events.clear();
  const auto* anim = data_.animation(st.animation);
  const double seconds = inst.image_speed / std::max(1, inst.world().fps());
  // In skeleton frames: at image_speed 1, a 30 fps skeleton in a 60 fps world moves 0.5 per call.
  // The max keeps an fps of 0 from dividing.
  const double step = inst.image_speed * data_.fps / std::max(1, inst.world().fps());
  if (st.mix_length > 0) {
    // The absolute value lets a fade finish under a negative image_speed too. The outgoing
    // animation keeps moving meanwhile, but its time is not wrapped, so past its last key it holds
    // that value.
    st.mix_elapsed += std::fabs(seconds);
    st.previous_time += step;
    if (st.mix_elapsed >= st.mix_length) st.mix_length = 0;
  }
  if (!anim || step == 0) return;
  const double before = st.time;
  st.time += step;
  // A loop that ends within this step has started again: its first keys are passed too.
  const double into_next_loop = anim->loop && anim->length > 0 ? st.time - anim->length : -1;
  // The start is excluded and the end included, so a key on the border of two steps fires once.
  // With length 30, going from 29.75 to 30.25 passes the keys up to 30 and, from the new loop,
  // those from 0 to 0.25.
  for (const auto& [t, name] : anim->events)
    if ((t > before && t <= st.time) || (t >= 0 && t <= into_next_loop)) st.events.push_back(name);
  bool end = false;
  if (anim->length > 0 && st.time >= anim->length) {
    if (anim->loop) {
      // The overshoot is kept, 30.25 becoming 0.25, so loops do not lose time.
      st.time = std::fmod(st.time, anim->length);
      end = true;
    } else {
      st.time = anim->length;
      // Time reaches the length again on each later step, so ended limits the report to the first.
      end = !st.ended;
      st.ended = true;
    }
  }
  inst.image_index = st.time;
  // Called last, when time, events and image_index are settled, so an animation chosen by the
  // handler is not overwritten here.
  if (end) inst.on_animation_end();
}

namespace {

// A skeleton file as read and parsed: its data, or the log line that says why not.
struct ReadSkeleton {
  std::optional<SkeletonData> data;
  std::string problem;
};

// The asset list's skeleton files, read and parsed on a thread while the window opens.
struct SkeletonsAhead {
  // A future from std::async waits for its thread when it is destroyed.
  std::future<std::vector<ReadSkeleton>> files;
};

// Touches no World, so it can run on the reading thread; the problem is handed back as text for
// add_skeleton_sprite to log.
ReadSkeleton read_skeleton(const StoragePaths& paths, const std::string& data_path) {
  auto file = paths.data_file(data_path);
  auto text = file ? read_file_bounded(*file, kMaxListBytes, Links::follow) : std::nullopt;
  if (!text) return {std::nullopt, "skeleton: cannot read " + data_path};
  std::string error;
  auto data = parse_skeleton(*text, error);
  if (!data) return {std::nullopt, "skeleton " + data_path + ": " + error};
  return {std::move(data), ""};
}

int add_skeleton_sprite(World& world, ReadSkeleton read, int id, const std::string& name) {
  Renderer* r = Renderer::of(world);
  if (!r) return -1;
  if (!read.data) {
    world.log().line(read.problem);
    return -1;
  }
  Sprite s;
  s.name = name;
  s.behaviour = std::make_shared<SkeletonSprite>(world, std::move(*read.data));
  return r->sprites().add(std::move(s), id);
}

}  // namespace

void read_skeletons_ahead(World& world) {
  std::vector<std::string> files;
  for (const SkeletonEntry& a : asset_manifest(world).skeletons) files.push_back(a.file);
  // The paths and file names are copied into the task, so the thread shares no state with the
  // world.
  world.state<SkeletonsAhead>().files =
      std::async(std::launch::async, [paths = world.state<StoragePaths>(), files = std::move(files)] {
        std::vector<ReadSkeleton> read;
        for (const auto& f : files) read.push_back(read_skeleton(paths, f));
        return read;
      });
}

void load_skeletons(World& world) {
  auto& ahead = world.state<SkeletonsAhead>().files;
  // get waits for the thread and empties the future. If nothing was read ahead, or it was already
  // taken, each file is read in the loop below.
  std::vector<ReadSkeleton> read = ahead.valid() ? ahead.get() : std::vector<ReadSkeleton>{};
  const auto& entries = asset_manifest(world).skeletons;
  // Results are matched by position, so the manifest must keep its order between reading ahead and
  // loading.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const SkeletonEntry& a = entries[i];
    add_skeleton_sprite(world,
                        i < read.size() ? std::move(read[i]) : read_skeleton(world.state<StoragePaths>(), a.file),
                        a.number.value_or(-1), a.name);
  }
}

int load_skeleton_sprite(World& world, const std::string& data_path) {
  return add_skeleton_sprite(world, read_skeleton(world.state<StoragePaths>(), data_path), -1, "");
}

SkeletonState* skeleton_state(Instance& inst) {
  SkeletonSprite* sk = skeleton_of(inst);
  return sk ? &ensure_state(inst, sk->data()) : nullptr;
}

bool skeleton_set_animation(Instance& inst, const std::string& name) {
  SkeletonSprite* sk = skeleton_of(inst);
  if (!sk || !sk->data().animation(name)) return false;
  SkeletonState& st = ensure_state(inst, sk->data());
  // Asking for the animation already playing does not restart it, and one that has ended stays on
  // its last frame.
  if (st.animation == name) return true;
  // The pair is ordered: a mix from one animation to another does not serve the way back.
  auto mix = st.mixes.find({st.animation, name});
  if (mix != st.mixes.end() && mix->second > 0) {
    // The outgoing name and time must be saved before they are overwritten below. If a mix was
    // already running, its older animation is dropped.
    st.previous = st.animation;
    st.previous_time = st.time;
    st.mix_length = mix->second;
    st.mix_elapsed = 0;
  } else {
    st.mix_length = 0;
  }
  st.animation = name;
  st.time = 0;
  st.ended = false;
  inst.image_index = 0;
  return true;
}

std::string skeleton_animation(Instance& inst) {
  SkeletonState* st = skeleton_state(inst);
  return st ? st->animation : std::string();
}

double skeleton_frame(Instance& inst) {
  SkeletonState* st = skeleton_state(inst);
  return st ? st->time : 0;
}

// Zero or less turns the fade off for this pair. A mix already running keeps the length it copied
// when it began.
void skeleton_set_mix(Instance& inst, const std::string& from, const std::string& to, double seconds) {
  SkeletonState* st = skeleton_state(inst);
  if (st) st->mixes[{from, to}] = seconds;
}

}  // namespace rt
