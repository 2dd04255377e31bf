#!/usr/bin/env bash
# Long fuzz runs with libFuzzer (needs clang-14): builds the fuzz tree build-fuzz if needed and
# runs each target in turn for SECONDS (default 600), keeping what it finds in
# build-fuzz/fuzz-corpus/<target>. A crash stops the script and leaves the input as crash-*.
#   scripts/fuzz.sh [SECONDS] [TARGET...]   targets: map_reader plain_json store_decoder car_record asset_list script_reader
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(map_reader plain_json store_decoder car_record asset_list script_reader)
if [ ! -f build-fuzz/build.ninja ]; then
  CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DHILLHOP_FUZZ=ON -DHILLHOP_BENCHMARKS=OFF ${CMAKE_LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER=$CMAKE_LAUNCHER} >/dev/null
fi
cmake --build build-fuzz -j "${HILLHOP_JOBS:-4}" --target fuzz_seeds "${targets[@]/#/fuzz_}"
for t in "${targets[@]}"; do
  dict=()
  [ -f "tests/fuzz/$t.dict" ] && dict=(-dict="tests/fuzz/$t.dict")
  [ "$t" = map_reader ] && dict=(-dict=tests/fuzz/map.dict)
  mkdir -p "build-fuzz/fuzz-corpus/$t"
  echo "== fuzz $t for $seconds s"
  build-fuzz/tests/fuzz/fuzz_"$t" -max_total_time="$seconds" -rss_limit_mb=2048 -max_len=16384 -print_final_stats=1 \
    "${dict[@]}" "build-fuzz/fuzz-corpus/$t" "build-fuzz/tests/fuzz/seeds/$t"
done
