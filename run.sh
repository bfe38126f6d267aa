#!/usr/bin/env bash
# Builds Oblakar (Release, into build/) and starts it; arguments go to the
# program.
set -euo pipefail
cd "$(dirname "$0")"
. .ci/setup.sh
oblakar_setup

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"

if [ -x build/oblakar ]; then
  exec build/oblakar "$@"
elif [ -x build/oblakar-let ]; then
  # No window yet: the headless runner.
  if [ "$#" -eq 0 ]; then set -- --help; fi
  exec build/oblakar-let "$@"
else
  echo "error: neither build/oblakar nor build/oblakar-let was built" >&2
  exit 1
fi
