/*
 * Turns the action name stored in a dialog button into a call, trying the frame's own names first,
 * so a registered action cannot replace one of them.
 */
#include "frame/dialogs/dialog_actions.h"

#include "frame/FrameLinks.h"
#include "frame/dialogs/dlg.h"
#include "runtime/core/World.h"

namespace frame {

void ok(rt::World& world) {
  world.each<dlg>([](dlg& d) { d.user_event(dlg::kClose); });
}

void no_exit(rt::World& world) { ok(world); }

void yes_exit(rt::World& world) { world.quit_game(); }

void run_dialog_action(rt::World& world, const std::string& name) {
  if (name == "ok") return ok(world);
  if (name == "no_exit") return no_exit(world);
  if (name == "yes_exit") return yes_exit(world);
  auto& actions = world.state<FrameLinks>().actions;
  // A name registered with an empty function is logged like an unknown one.
  if (auto it = actions.find(name); it != actions.end() && it->second) return it->second(world);
  world.log().line("dialog: no action " + name);
}

}  // namespace frame
