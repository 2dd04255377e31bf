# Sourced by the tests that run the game on a real X server (Xvfb): a work folder of the run's
# own ($work, removed at exit), the sanitizer's X11 suppressions, no session bus and a shader
# cache inside the work folder.
here_support=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export LSAN_OPTIONS="suppressions=$here_support/../frame/lsan_x11.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# SDL asks the desktop session bus to keep the screen awake. With no bus the D-Bus library
# starts one by forking the game, and the fork of a sanitizer build with threads running can
# stall for ever before it runs anything. An address that leads nowhere makes the ask fail at
# once, as on a machine with no desktop session, and the game goes on without it.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
# The shader programs the game keeps between runs go to the run's own folder, not the home.
export XDG_CACHE_HOME="$work/cache"
