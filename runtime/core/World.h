#pragma once
#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/core/FrameEvents.h"
#include "runtime/core/Input.h"
#include "runtime/core/Instance.h"
#include "runtime/core/Log.h"
#include "runtime/core/OneOnly.h"
#include "runtime/core/Random.h"
#include "runtime/core/Room.h"
#include "runtime/core/Subsystem.h"
#include "runtime/core/TypeTag.h"
#include "runtime/core/View.h"

namespace rt {

// The frame loop over the instances of the current room.
//
// One frame: async delivery, begin step, timers, key events, step, physics (subsystems),
// end step, animation, draw begin/draw/draw end in depth order (higher depth first), GUI draw
// begin/GUI draw/GUI draw end, present, then a pending room change.
class World {
 public:
  explicit World(std::uint64_t seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- instances ---
  template <class T, class... Args>
  T& create(double x, double y, double depth = 0, Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& inst = *owned;
    inst.frame_events_ = frame_events_of<T>();
    adopt(std::move(owned), x, y, depth);
    if constexpr (OneOnlyType<T>) note_one_only(typeid(typename T::one_only_type), inst);
    inst.on_create();
    return inst;
  }
  // The live instance of a one-only type, or none; found through the index by type.
  template <OneOnlyType T>
    requires std::same_as<T, typename T::one_only_type>
  T* the() const {
    return static_cast<T*>(live_one_only(typeid(T)));
  }
  Instance* find(InstanceId id) const;

  // Every live instance of T and of the types derived from it, in instance (creation) order.
  // Instances made during the walk are not visited; instances destroyed during it are skipped.
  template <class T, class F>
  void each(F&& fn) {
    IterationGuard guard(*this);
    const TypeList& list = type_list<T>();
    const std::size_t n = list.members.size();
    for (std::size_t i = 0; i < n; ++i) {
      // A copy: the walk's own calls may add to the list.
      const Member m = list.members[i];
      if (m.instance->alive()) fn(*static_cast<T*>(m.as_type));
    }
  }
  template <class T>
  std::vector<T*> all() {
    std::vector<T*> out;
    each<T>([&](T& t) { out.push_back(&t); });
    return out;
  }
  template <class T>
  T* first() {
    for (const Member& m : type_list<T>().members)
      if (m.instance->alive()) return static_cast<T*>(m.as_type);
    return nullptr;
  }
  template <class T>
  bool exists() {
    return first<T>() != nullptr;
  }
  template <class T>
  int count() {
    int c = 0;
    each<T>([&](T&) { ++c; });
    return c;
  }
  std::size_t instance_count() const { return by_id_.size(); }
  // How many instances have been destroyed in this world so far: a walk that looks for the
  // dead needs to run only when it has grown.
  std::uint64_t destroyed_count() const { return destroyed_; }
  // The id of the instance made last: ids grow in instance order, so a walk by id can tell
  // the instances made since it began.
  InstanceId newest_id() const { return next_id_ - 1; }

  // --- the frame loop ---
  void run_frame();
  std::uint64_t frame() const { return frame_; }
  int fps() const { return fps_; }
  void set_fps(int fps) { fps_ = fps > 0 ? fps : fps_; }

  // --- rooms ---
  void add_room(RoomDef room);
  const RoomDef* room_def(int id) const;
  int room() const { return room_; }  // -1 before the first room
  const RoomDef* current_room() const { return room_def(room_); }
  // Enters a room now (start of the game); otherwise use goto_room.
  void start_in(int room);
  // Changes take effect at the end of the current frame.
  void goto_room(int room);
  void restart_room();
  std::optional<int> pending_room() const { return pending_room_; }
  void quit_game() { ended_ = true; }  // the player quits: the frame loop stops
  bool ended() const { return ended_; }

  // --- asynchronous callbacks: delivered before the next frame's begin step ---
  void post_async(nlohmann::json message, int delay_frames = 0);

  // --- shared services ---
  Input& input() { return input_; }
  View& view() { return view_; }
  Random& random() { return random_; }
  Log& log() { return log_; }

  // Per-subsystem state structs, made on first use and owned by the world.
  template <class S>
  S& state() {
    auto& slot = states_[type_tag<S>()];
    if (!slot) slot = std::make_unique<StateHolder<S>>();
    return static_cast<StateHolder<S>&>(*slot).value;
  }

  template <class S, class... Args>
  S& install(Args&&... args) {
    auto owned = std::make_unique<S>(std::forward<Args>(args)...);
    S& ref = *owned;
    subsystems_.push_back(std::move(owned));
    return ref;
  }
  template <class S>
  S* subsystem() const {
    for (auto& s : subsystems_)
      if (auto* p = dynamic_cast<S*>(s.get())) return p;
    return nullptr;
  }
  void set_default_drawer(DefaultDrawer* drawer) { drawer_ = drawer; }
  void set_animation_source(AnimationSource* source) { animation_ = source; }
  AnimationSource* animation_source() const { return animation_; }
  void draw_default(const Instance& inst) {
    if (drawer_) drawer_->draw_instance(inst);
  }

  // Instances in the order they are drawn this frame (higher depth first).
  const std::vector<Instance*>& draw_order();

 private:
  friend class Instance;
  struct StateHolderBase {
    virtual ~StateHolderBase() = default;
  };
  template <class S>
  struct StateHolder : StateHolderBase {
    S value{};
  };
  // The instances of one type (and of the types derived from it) in instance order, so that a
  // walk over them looks at no other instance: a race frame walks a few types among hundreds of
  // instances many times. Instances made since the last look are added then; the dead leave
  // the list when the world drops them.
  struct Member {
    Instance* instance;
    void* as_type;  // the instance as the list's type
  };
  struct TypeList {
    std::vector<Member> members;
    std::size_t scanned = 0;  // instances_[0, scanned) have been looked at
  };
  template <class T>
  const TypeList& type_list() {
    TypeList& list = type_lists_[type_tag<T>()];
    for (; list.scanned < instances_.size(); ++list.scanned) {
      Instance* p = instances_[list.scanned].get();
      if (!p->alive()) continue;
      if (T* t = dynamic_cast<T*>(p)) list.members.push_back({p, t});
    }
    return list;
  }
  struct IterationGuard {
    explicit IterationGuard(World& w) : w(w) { ++w.iterating_; }
    ~IterationGuard() { --w.iterating_; }
    World& w;
  };
  struct PendingAsync;  // a message and its frame (World.cpp): the header needs no JSON parser

  void adopt(std::unique_ptr<Instance> inst, double x, double y, double depth);
  void note_one_only(std::type_index type, Instance& inst);
  Instance* live_one_only(std::type_index type) const;
  void forget(Instance& inst);
  void compact();
  template <class F>
  void for_each_alive(F&& fn) {
    IterationGuard guard(*this);
    const std::size_t n = instances_.size();
    for (std::size_t i = 0; i < n; ++i)
      if (instances_[i]->alive()) fn(*instances_[i]);
  }
  // The same walk over the instances of one of the handler lists below.
  template <class F>
  void for_each_alive_in(const std::vector<Instance*>& list, F&& fn) {
    IterationGuard guard(*this);
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i)  // by index: the walk's own calls may add to the list
      if (list[i]->alive()) fn(*list[i]);
  }
  void drop_dead_from_orders();
  void merge_new_into_draw_order();
  static bool has_handler(const Instance& i, std::uint16_t event) { return (i.frame_events_ & event) != 0; }
  void deliver_async();
  void run_timers();
  void run_key_events();
  void run_draw();
  void animate_sprites();
  // The frame counts of the sprites met in one animation walk, by sprite.
  struct SpriteFramesMemo {
    static constexpr std::size_t kSlots = 16;
    struct Slot {
      int sprite = -1;
      int frames = 0;
    };
    std::array<Slot, kSlots> slots{};
    int frames(AnimationSource& source, int sprite);
    void clear() { slots = {}; }
  };
  void change_room(int room);
  void enter_room(const RoomDef& def);

  // Subsystems outlive instances: they are declared first, so they are destroyed last.
  std::vector<std::unique_ptr<Subsystem>> subsystems_;
  std::unordered_map<const void*, std::unique_ptr<StateHolderBase>> states_;
  DefaultDrawer* drawer_ = nullptr;
  AnimationSource* animation_ = nullptr;
  Log log_;
  Random random_;
  Input input_;
  View view_;
  std::map<int, RoomDef> rooms_;
  int room_ = -1;
  std::optional<int> pending_room_;
  bool ended_ = false;
  int fps_ = 60;
  std::uint64_t frame_ = 0;
  InstanceId next_id_ = 100000;
  int iterating_ = 0;
  std::vector<PendingAsync> async_;
  // Kept sorted from frame to frame: instances made since are merged in, the dead dropped, and
  // a full sort is needed only when depths change.
  std::vector<Instance*> draw_order_;
  std::vector<Instance*> draw_order_new_;  // made since the last look, in instance order
  std::vector<Instance*> draw_scratch_;     // the merge's, kept for its storage
  std::vector<Instance*> draw_pass_;        // the order of the draw in progress, likewise
  bool draw_order_has_dead_ = false;
  std::vector<std::unique_ptr<Instance>> instances_;
  std::size_t dead_ = 0;  // destroyed since the last compaction
  std::uint64_t destroyed_ = 0;
  // The instances whose type handles the step and the end step, in instance order: most of a
  // race's hundreds of instances handle neither.
  std::vector<Instance*> steppers_;
  std::vector<Instance*> end_steppers_;
  std::unordered_map<InstanceId, Instance*> by_id_;
  std::unordered_map<const void*, TypeList> type_lists_;  // references stay valid as it grows
  std::vector<std::size_t> alive_before_;                  // compact()'s, kept for its storage
  std::unordered_map<std::type_index, InstanceId> one_only_;
};

}  // namespace rt
