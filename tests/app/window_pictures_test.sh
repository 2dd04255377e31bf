#!/usr/bin/env bash
# The same script played in a window on a real X server (Xvfb) and headless gives the same
# pictures, byte for byte: the window shows what the headless runs and their screenshots show.
set -euo pipefail
exe=$1 data=$2 script=$3
source "$(cd "$(dirname "$0")" && pwd)/../support/x_run_env.sh"
fail() { echo "window_pictures_test: $*"; cat "$work"/*.log; exit 1; }
run() {  # run NAME COMMAND...: the game's arguments follow the command
  mkdir -p "$work/$1"
  local name=$1
  shift
  (cd "$work/$name" && timeout 120 "$@" --data-dir "$data" --save-dir "$work/$name/save" --seed 1 \
     --script "$script" >"$work/$name.log" 2>&1) || fail "the $name run ended with status $?"
}
run headless "$exe" --headless
run window xvfb-run -a -s "-screen 0 1280x800x24" "$exe"
shots=$(cd "$work/headless" && ls *.png)
[ "$(echo "$shots" | wc -l)" -eq 7 ] || fail "expected 7 screenshots, got: $shots"
for f in $shots; do
  cmp -s "$work/headless/$f" "$work/window/$f" || fail "$f differs between the window and headless"
done
echo "window_pictures_test: ok"
