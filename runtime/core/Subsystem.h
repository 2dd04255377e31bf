#pragma once

namespace rt {

class World;
class Instance;
struct RoomDef;

// A runtime module that joins the frame loop (renderer, physics, audio, input source).
// Hooks run in the order the modules were installed.
class Subsystem {
 public:
  virtual ~Subsystem() = default;
  virtual void frame_begin(World&) {}   // before async delivery and the begin step
  virtual void after_step(World&) {}    // the physics step and its contact handlers
  virtual void animate(World&) {}       // after the end step and the sprites' animation
  virtual void draw_begin(World&) {}    // before the room's draw events
  virtual void gui_begin(World&) {}     // before the GUI draw events
  virtual void present(World&) {}       // after the GUI end draw
  virtual void frame_end(World&) {}     // after presenting, before a room change
  virtual void room_left(World&) {}     // after the old room's instances have left
  virtual void room_entering(World&, const RoomDef&) {}  // before the new room's instances
};

// Draws an instance that has no draw handler of its own (the renderer installs one).
class DefaultDrawer {
 public:
  virtual ~DefaultDrawer() = default;
  virtual void draw_instance(const Instance&) = 0;
};

// What the frame step needs to know of the sprites to advance the instances' animation (image
// index, image speed, animation end). The renderer answers from its sprites; a headless test
// may answer with a stand-in. Without a source no instance animates.
class AnimationSource {
 public:
  virtual ~AnimationSource() = default;
  // The frames of the sprite's strip; 0 when it is unknown (the instance stays as it is).
  virtual int sprite_frames(int sprite) = 0;
  // A sprite that runs by a clock of its own (a skeletal sprite) advances the instance itself
  // and answers true; a plain strip answers false and the frame step advances it.
  virtual bool animate_own(Instance&) { return false; }
};

}  // namespace rt
