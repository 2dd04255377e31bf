#!/usr/bin/env bash
# Builds the release tree and runs every benchmark. Figures go to build/bench-results/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh build
mkdir -p build/bench-results
for b in build/tests/bench/bench_*; do
  [ -x "$b" ] || continue
  name=$(basename "$b")
  echo "== $name"
  "$b" --benchmark_out="build/bench-results/$name.json" --benchmark_out_format=json "$@"
done
