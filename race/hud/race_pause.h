#pragma once

namespace rt {
class World;
}

namespace race {

// Stops the race where it stands and opens the "pause" dialog: physics, the countdown, the
// finish timer (its frames parked in the controller) and every sound but the button's click.
// Nothing while already paused.
void pause_race(rt::World& world);
// The "pause" dialog closes: everything parked runs on; the countdown shows its number for a
// full second more.
void resume_race(rt::World& world);

// The pause dialog's buttons.
void resume_game(rt::World& world);
void restart_game(rt::World& world);
void return_to_menu(rt::World& world);

}  // namespace race
