#!/bin/sh
# Builds and runs every test twice: the plain build, then the build with
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -e
cd "$(dirname "$0")"
cmake --workflow --preset default
cmake --workflow --preset asan
