#!/usr/bin/env bash
# hillhop in a window on a real X server (Xvfb): it starts, shows the menu background and
# quits from the "exit" dialog on its own, before the script's last wait runs out.
set -euo pipefail
exe=$1 data=$2 script=$3
source "$(cd "$(dirname "$0")" && pwd)/../support/x_run_env.sh"
cd "$work"
status=0
timeout 60 xvfb-run -a -s "-screen 0 1280x800x24" \
  "$exe" --data-dir "$data" --save-dir "$work/save" --script "$script" >"$work/out.log" 2>&1 || status=$?
fail() { echo "xvfb_exit_test: $*"; cat "$work/out.log"; exit 1; }
[ "$status" -eq 0 ] || fail "hillhop ended with status $status"
grep -q "start: goto next finall" "$work/out.log" || fail "the start room was never left"
[ -s menu.png ] && [ -s exit_dialog.png ] || fail "no screenshots"
grep -q "script: " "$work/out.log" && fail "the script reported a problem"
# The exit dialog's OK ended the game: the script's last wait was not needed.
grep -q "sprite load error" "$work/out.log" && fail "a picture of the menu or the dialog is missing"
echo "xvfb_exit_test: ok"
