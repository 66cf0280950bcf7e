#!/bin/sh
# Benchmark of the four programs against `tr '\r' '\n'`.
#
#   bench/run.sh [--size MIB] [--runs N] [--kinds plain,ansi,...] [--keep]
#
# Builds a Release build with the benchmark tools in build/bench, writes the
# synthetic inputs into build/bench/inputs (one kind at a time, removed again
# unless --keep), and prints the table: throughput of each program on each
# input kind, its time against tr on the same file, and its peak memory at
# 16 MiB and at the full size. Defaults: --size 256, --runs 5.
# Exits 1 when a program fails to convert one of its inputs as expected.
set -e
cd "$(dirname "$0")/.."
build=build/bench
size=256
for arg in "$@"; do
  case "$prev" in --size) size=$arg ;; esac
  prev=$arg
done

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DPRST_BENCH=ON \
  -DPRST_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null

# One kind's inputs are on disk at a time: the full size and 16 MiB.
mkdir -p "$build/inputs"
need=$(( (size + 16) * 1024 ))
free=$(df -Pk "$build/inputs" | awk 'NR == 2 { print $4 }')
if [ "$free" -lt "$need" ]; then
  echo "run.sh: $build/inputs needs $((need / 1024)) MiB free, has $((free / 1024))" >&2
  exit 2
fi

exec "$build/bench/bench_run" --bin "$build/bin" --work "$build/inputs" "$@"
