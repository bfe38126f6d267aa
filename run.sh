#!/usr/bin/env bash
# Builds the Oblakar window and the runner (Release, into build/, without the
# tests and benchmarks) and starts the window; arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")"
. .ci/setup.sh
oblakar_setup

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DOBLAKAR_BENCH=OFF
cmake --build build -j"$(nproc)" --target oblakar oblakar-let
exec build/oblakar "$@"
