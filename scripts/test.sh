#!/usr/bin/env bash
# Builds the program and runs every test (installing what is missing).
# Fails when a test fails; CTest's summary closes the output.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
cd build
exec ctest --output-on-failure --timeout 300
