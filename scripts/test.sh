#!/usr/bin/env bash
# Installs the dependencies, builds the game and runs the whole test suite.
# First a sanitizer build (AddressSanitizer and UndefinedBehaviorSanitizer) runs the suite;
# then the release build runs it, and its summary is the last line printed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=${HILLHOP_JOBS:-$(nproc)}

echo "== sanitizer build"
scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHILLHOP_SANITIZE=ON -DHILLHOP_BENCHMARKS=OFF
# The software GL driver draws on the tests' own threads here: the leak check at a test's exit
# could crash while stopping the driver's drawing threads. No picture depends on those threads.
(cd build-asan && LP_NUM_THREADS=0 ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest -j "$jobs" --output-on-failure --timeout 600 -LE slow | tail -n 3)

echo "== release build"
scripts/build.sh build
cd build
ctest -j "$jobs" --output-on-failure --timeout 600
