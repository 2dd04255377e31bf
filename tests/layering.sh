#!/usr/bin/env bash
# Each layer includes only what sits below it: runtime/ nothing above it, platform/ only
# runtime/, and no game folder is included by the runtime or the platform stand-ins.
set -u
root=${1:-.}
cd "$root" || exit 2
fail=0
check() {  # folder, forbidden include prefixes...
  local dir=$1; shift
  [ -d "$dir" ] || return 0
  for bad in "$@"; do
    hits=$(grep -rnE "#include +\"$bad/" "$dir" --include='*.h' --include='*.cpp' || true)
    if [ -n "$hits" ]; then
      echo "layering: $dir must not include $bad/:"; echo "$hits"; fail=1
    fi
  done
}
game="frame race menus localisation services app tools"
check runtime platform $game
check platform $game
exit $fail
