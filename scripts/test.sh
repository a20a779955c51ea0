#!/usr/bin/env bash
# Builds the program and runs every test (installing what is missing): the
# whole suite in the release build, then once more built with
# AddressSanitizer and UndefinedBehaviorSanitizer, with the fuzzers.
# Fails when a test fails; CTest's summary closes the output.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test

cmake --preset default >/dev/null
cmake --build --preset default
ctest --preset default

cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan
