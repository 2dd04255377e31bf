#!/usr/bin/env bash
# Which folder may include which. Every folder that holds sources must have a row below: a
# file's folder is matched by its longest row, and each of its "#include "a/b/..." lines must
# start with one of the row's prefixes (a folder may always include its own files).
#
# The layers, lowest first: the runtime modules in the order of runtime/CMakeLists.txt, then
# platform -> frame -> localisation -> services -> menus -> race -> app. A layer includes only
# layers below it. tools/ may use race's geometry and map format; tests include what they test.
# Last, the drawing rule: only frame/draw/RuntimeBackend calls the renderer, text and audio.
# usage: tests/layering.sh [repository root]
set -u
root=${1:-.}
cd "$root" || exit 2

runtime_order="core storage gfx assets text input audio physics particles skeleton motion display harness"

# folder            allowed include prefixes (besides the folder itself)
table() {
  local below=""
  for m in $runtime_order; do
    echo "runtime/$m $below"
    below="$below runtime/$m/"
  done
  local rt="runtime/"
  echo "platform      $rt"
  echo "frame         $rt platform/"
  echo "localisation  $rt platform/ frame/"
  echo "services      $rt platform/ frame/ localisation/"
  echo "menus         $rt platform/ frame/ localisation/ services/"
  echo "race/map      runtime/storage/"
  echo "race/geometry $rt race/map/"
  echo "race          $rt platform/ frame/ localisation/ services/ menus/"
  echo "app           $rt platform/ frame/ localisation/ services/ menus/ race/"
  echo "tools/inventory $rt"
  for t in tools/*/; do  # the tools share the inventory reader
    [ "$t" = tools/inventory/ ] || echo "${t%/}   $rt tools/inventory/ race/geometry/ race/map/"
  done
  # tests/ is on their include path: "support/GameHarness.h" is tests/support/.
  echo "tests         $rt platform/ frame/ localisation/ services/ menus/ race/ app/ tools/ support/"
}

rows=$(table)
row_for() {  # the longest row that is the file's folder or a folder above it
  local dir=$1 best="" best_len=-1
  while read -r key rest; do
    if [ "$dir" = "$key" ] || [[ "$dir" == "$key"/* ]]; then
      if [ ${#key} -gt $best_len ]; then best="$key $rest"; best_len=${#key}; fi
    fi
  done <<<"$rows"
  echo "$best"
}

fail=0
declare -A row_cache
while IFS= read -r file; do
  dir=$(dirname "$file")
  if [ -z "${row_cache[$dir]+x}" ]; then row_cache[$dir]=$(row_for "$dir"); fi
  row=${row_cache[$dir]}
  if [ -z "$row" ]; then
    echo "layering: $dir has no row in tests/layering.sh"; fail=1; continue
  fi
  read -r key allowed <<<"$row"
  while IFS=: read -r line inc; do
    target=$(sed -E 's/^#include +"([^"]*)".*/\1/' <<<"$inc")
    [[ "$target" == */* ]] || continue  # a file beside it
    ok=0
    for prefix in "$key/" $allowed; do
      if [[ "$target" == "$prefix"* ]]; then ok=1; break; fi
    done
    if [ $ok = 0 ]; then
      echo "layering: $file:$line includes \"$target\"; $key/ may include only: $key/ $allowed"; fail=1
    fi
  done < <(grep -nE '^#include +"' "$file" | cut -d: -f1,2-)
done < <(find . -mindepth 1 \( -name '.*' -o -name 'build*' \) -prune -o \( -name '*.h' -o -name '*.cpp' \) -print |
           sed 's|^\./||' | sort)

# The drawing rule (frame/README.md): game code reaches the renderer, the text engine, the
# audio and the desktop window only through frame/draw/Backend.h; RuntimeBackend alone calls them.
direct='#include +"runtime/(gfx/Renderer|text/TextRenderer|audio/|display/)'
hits=$(grep -rnE "$direct" frame localisation services menus race --include='*.h' --include='*.cpp' 2>/dev/null |
       grep -v '^frame/draw/RuntimeBackend\.' || true)
if [ -n "$hits" ]; then
  echo "layering: game code draws and plays through frame/draw/Backend.h, not the runtime's modules:"
  echo "$hits"; fail=1
fi
exit $fail
