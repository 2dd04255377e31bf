#!/usr/bin/env bash
# The game as a process: a start that cannot work says why and exits non-zero, and a second
# game on a save folder another game holds leaves that folder exactly as it was.
set -uo pipefail
exe=$1 data=$2
work=$(mktemp -d)
trap 'kill -CONT "$first" 2>/dev/null; kill "$first" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
first=
fail() { echo "start_test: $*"; [ -f "$work/out.log" ] && cat "$work/out.log"; exit 1; }

# expect_refusal NAME PATTERN -- COMMAND...: the command must end non-zero, quickly, saying PATTERN.
expect_refusal() {
  local name=$1 pattern=$2
  shift 3
  local status=0
  timeout 20 "$@" >"$work/out.log" 2>&1 || status=$?
  [ "$status" -ne 0 ] || fail "$name: exit status 0"
  [ "$status" -ne 124 ] || fail "$name: still running after 20 s"
  grep -q -- "$pattern" "$work/out.log" || fail "$name: no message matching '$pattern'"
}

expect_refusal "no display" "start with --headless" -- \
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$exe" --data-dir "$data" --save-dir "$work/s1" --frames 30
expect_refusal "missing data folder" "no game data in $work/none" -- \
  "$exe" --headless --data-dir "$work/none" --save-dir "$work/s2" --frames 30
mkdir -p "$work/empty"
expect_refusal "data folder without an asset list" "holds no assets.json" -- \
  "$exe" --headless --data-dir "$work/empty" --save-dir "$work/s3" --frames 30
(cd "$work" && expect_refusal "an option as a value" "--save-dir needs a path" -- "$exe" --save-dir --headless)
[ ! -e "$work/--headless" ] || fail "a folder named --headless was made"

# Two games, one save folder. The first is stopped (still holding the folder) once it has saved.
save="$work/save"
"$exe" --headless --data-dir "$data" --save-dir "$save" --frames 100000000 >"$work/first.log" 2>&1 &
first=$!
for _ in $(seq 200); do [ -s "$save/setting.json" ] && break; sleep 0.05; done
[ -s "$save/setting.json" ] || fail "the first game never saved"
sleep 0.3
kill -STOP "$first"
snapshot() { (cd "$save" && find . -printf '%p %s %T@\n' | sort && cat -- * 2>/dev/null | md5sum); }
before=$(snapshot)
timeout 20 "$exe" --headless --data-dir "$data" --save-dir "$save" --frames 120 >"$work/out.log" 2>&1 ||
  fail "the second game failed"
grep -q "another game is using the save folder" "$work/out.log" || fail "the second game did not say so"
[ "$(snapshot)" = "$before" ] || fail "the second game changed the save folder"
kill -CONT "$first"
kill "$first"
wait "$first" 2>/dev/null
first=
timeout 20 "$exe" --headless --data-dir "$data" --save-dir "$save" --frames 30 >"$work/out.log" 2>&1 ||
  fail "a game after both failed"
grep -q "another game" "$work/out.log" && fail "the folder stayed locked after the first game ended"
echo "start_test: ok"
