#!/usr/bin/env bash
# The long soak: every room under random touches and keys for 100,000 frames (or $1) in the
# sanitizer build with leak checking. Prints the frames, the memory at the start and the end
# and the heap at the start of each round of the rooms; any leak fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
frames=${1:-100000}
scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHILLHOP_SANITIZE=ON -DHILLHOP_BENCHMARKS=OFF
HILLHOP_SOAK_FRAMES=$frames ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  build-asan/tests/app/soak_tests
