#!/bin/sh
# Builds and runs every test twice: the plain build, then the build with
# AddressSanitizer and UndefinedBehaviorSanitizer. With PRST_FUZZ_SECONDS
# set, every fuzz target then runs that many seconds (fuzz/run.sh).
set -e
cd "$(dirname "$0")"
cmake --workflow --preset default
cmake --workflow --preset asan
if [ -n "${PRST_FUZZ_SECONDS:-}" ]; then
  fuzz/run.sh "$PRST_FUZZ_SECONDS"
fi
