#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "runtime/core/TypeTag.h"

namespace rt {

class World;
using InstanceId = std::uint64_t;
inline constexpr InstanceId kNoInstance = 0;
inline constexpr int kTimerCount = 12;
inline constexpr int kUserEventCount = 16;

// Something a runtime module hangs on an instance (a physics body, a skeleton's pose, a path
// follower). The instance owns it; it goes when the instance goes.
class Attachment {
 public:
  virtual ~Attachment() = default;
};

// The base of every object type. Events are virtual methods named on_<event>; a type that
// extends another and "runs the parent's handler first" calls Base::on_<event>() first.
class Instance {
 public:
  Instance();
  virtual ~Instance();
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;

  // --- identity ---
  InstanceId id() const { return id_; }
  World& world() const { return *world_; }
  bool alive() const { return alive_; }
  // The object type's name, for debug listings.
  virtual std::string object_name() const;

  // --- built-in variables ---
  // The frame loop walks every instance several times a frame for these few: they come first,
  // so that a walk touches two cache lines of an instance, not four.
 private:
  bool alive_ = true;
  std::uint16_t frame_events_ = 0x1FF;  // FrameEvents.h: the events its type has handlers for

 public:
  double x = 0, y = 0;
  double xprevious = 0, yprevious = 0;
  int sprite_index = -1;  // -1: no image
  int mask_index = -1;    // -1: the image's own mask
  double image_index = 0;
  double image_speed = 1;                // frames advanced per frame
  std::array<int, kTimerCount> timers;   // frames left; -1 stopped
  bool visible = true;
  bool persistent = false;  // lives through room changes
  double xstart = 0, ystart = 0;
  double depth = 0;  // lower depth is in front
  double image_xscale = 1, image_yscale = 1;
  double image_angle = 0;  // degrees, counter-clockwise on screen
  double image_alpha = 1;
  std::uint32_t image_blend = 0xFFFFFF;  // 0xRRGGBB tint

  // --- actions ---
  // Runs the destroy handler now; the instance leaves the world at a safe point.
  void destroy();
  void user_event(int n) { on_user(n); }
  // The default drawing: the instance's image at its place, as the renderer draws it.
  void draw_self();

  // --- attachments (runtime modules) ---
  template <class A>
  A* attachment() const {
    // Asked for every instance every frame (is it following a path?): an attachment of a final
    // type is found by the tag of the type it was attached as, far cheaper than a cast that fails.
    if constexpr (std::is_final_v<A>) {
      for (const auto& slot : attachments_)
        if (slot.final_tag == type_tag<A>() || (!slot.final_tag && typeid(*slot.attachment) == typeid(A)))
          return static_cast<A*>(slot.attachment.get());
    } else {
      for (const auto& slot : attachments_)
        if (auto* p = dynamic_cast<A*>(slot.attachment.get())) return p;
    }
    return nullptr;
  }
  template <class A>
  A& attach(std::unique_ptr<A> a) {
    A& ref = *a;
    attachments_.push_back({std::is_final_v<A> ? type_tag<A>() : nullptr, std::move(a)});
    return ref;
  }
  void detach(const Attachment* a);

  // --- events ---
  virtual void on_create() {}
  virtual void on_destroy() {}
  virtual void on_timer(int /*timer*/) {}
  virtual void on_begin_step() {}
  virtual void on_step() {}
  virtual void on_end_step() {}
  virtual void on_draw_begin() {}
  virtual void on_draw() { draw_self(); }
  virtual void on_draw_end() {}
  virtual void on_gui_draw_begin() {}
  virtual void on_gui_draw() {}
  virtual void on_gui_draw_end() {}
  virtual void on_room_start() {}
  virtual void on_room_end() {}
  virtual void on_user(int /*n*/) {}
  virtual void on_async(const nlohmann::json& /*message*/) {}
  virtual void on_key_press(int /*key*/) {}
  virtual void on_key_down(int /*key*/) {}
  virtual void on_animation_end() {}
  virtual void on_path_end() {}
  // Runs after the physics step, once per step of contact with other.
  virtual void on_contact(Instance& /*other*/) {}
  // Whether this type has a contact handler for other's type (the collision filter asks).
  virtual bool handles_contact_with(const Instance& /*other*/) const { return false; }

 private:
  friend class World;
  World* world_ = nullptr;
  InstanceId id_ = kNoInstance;
  struct AttachmentSlot {
    const void* final_tag;  // type_tag of the attachment's type when it is final, else none
    std::unique_ptr<Attachment> attachment;
  };
  std::vector<AttachmentSlot> attachments_;
};

}  // namespace rt
