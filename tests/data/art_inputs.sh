#!/usr/bin/env bash
# The art steps draw car bodies and wheels from the car records that the inventory reads, so a
# changed record must make ninja redraw them; otherwise an incremental build keeps stale pictures.
# usage: art_inputs.sh NINJA BUILD_DIR FILE...  (the files every art step must depend on)
set -u
ninja=$1 build=$2
shift 2
fail=0
for step in artcache/pictures.stamp artcache/skeletons.stamp data/assets.json; do
  inputs=$("$ninja" -C "$build" -t query "$step") || { echo "art_inputs: ninja knows no $step"; exit 1; }
  for file in "$@"; do
    if ! grep -qxF "    $file" <<<"$inputs"; then
      echo "art_inputs: $step does not depend on $file"
      fail=1
    fi
  done
done
exit $fail
