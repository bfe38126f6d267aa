#!/usr/bin/env bash
# Builds the Oblakar window and the runner (Release, into build-run/, without
# the tests and benchmarks: preset "okno" of CMakePresets.json) and starts the
# window; arguments go to the program. test.sh builds into folders of its
# own, so neither changes the other's build.
set -euo pipefail
cd "$(dirname "$0")"
. .ci/setup.sh
oblakar_setup

cmake --preset okno
cmake --build --preset okno -j"$(nproc)"
exec build-run/oblakar "$@"
