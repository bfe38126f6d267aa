#!/usr/bin/env bash
# The AT-SPI check of the real window: its own X server, session bus and
# accessibility bus, then atspi.py. Usage: atspi.sh path/to/oblakar
set -euo pipefail
program=$(readlink -f "$1")
here=$(dirname "$(readlink -f "$0")")
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
export XDG_RUNTIME_DIR=$run
exec dbus-run-session -- bash -c '
  set -euo pipefail
  Xvfb :77 -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap "kill $xvfb 2>/dev/null || true" EXIT
  export DISPLAY=:77
  for _ in $(seq 50); do [ -e /tmp/.X11-unix/X77 ] && break; sleep 0.1; done
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  sleep 1
  /usr/bin/python3 "$0" "$1"
' "$here/atspi.py" "$program"
