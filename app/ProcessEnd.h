#pragma once

namespace rt {
class World;
}

namespace app {

// Ends the game's process with status once what must outlast it is done: the saves handed to
// the writer are synced and in place, and the buffered output is written. The rest (textures,
// the GL context and the window, the audio output, the heap) goes back to the system with the
// process at once instead of being freed piece by piece, which takes longer than drawing the
// first frame does.
//
// In a build that checks for leaks at exit this returns: the caller then lets the world go as
// usual, so that the check sees every owner free what it holds.
void end_process(rt::World& world, int status);

// True in a build that checks for leaks at exit (the sanitizer build), where end_process returns.
bool leak_check_at_exit();

}  // namespace app
