#!/usr/bin/env bash
# The AT-SPI check of the real window: its own X server, session bus and
# accessibility bus, then atspi.py. Usage: atspi.sh path/to/oblakar
# Exits 77 (a skipped test) with a message when the machine lacks what the
# check needs (python3-pyatspi, at-spi2-core, dbus, xvfb).
set -euo pipefail
program=$(readlink -f "$1")
here=$(dirname "$(readlink -f "$0")")
chybi=()
/usr/bin/python3 -c 'import pyatspi' >/dev/null 2>&1 || chybi+=(python3-pyatspi)
[ -x /usr/libexec/at-spi-bus-launcher ] || chybi+=(at-spi2-core)
command -v dbus-run-session >/dev/null 2>&1 || chybi+=(dbus)
command -v Xvfb >/dev/null 2>&1 || chybi+=(xvfb)
if [ ${#chybi[@]} -gt 0 ]; then
  echo "atspi: skipped, missing packages: ${chybi[*]}"
  exit 77
fi
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
export XDG_RUNTIME_DIR=$run
exec dbus-run-session -- bash -c '
  set -euo pipefail
  # A free display of its own: other tests may run X servers meanwhile. The
  # server counts once its socket is there and it still runs (one that lost
  # a race for its display to another server is started again).
  xvfb=
  trap "[ -n \"\$xvfb\" ] && kill \$xvfb 2>/dev/null || true" EXIT
  for _ in 1 2 3; do
    : >"$XDG_RUNTIME_DIR/displej"
    Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$XDG_RUNTIME_DIR/displej" \
      >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do [ -s "$XDG_RUNTIME_DIR/displej" ] && break; sleep 0.1; done
    n=$(head -n 1 "$XDG_RUNTIME_DIR/displej")
    for _ in $(seq 50); do [ -n "$n" ] && [ -S "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
    sleep 0.3
    if [ -n "$n" ] && [ -S "/tmp/.X11-unix/X$n" ] && kill -0 "$xvfb" 2>/dev/null; then break; fi
    kill "$xvfb" 2>/dev/null || true
    n=
  done
  [ -n "$n" ] || { echo "atspi: no X server could be started" >&2; exit 1; }
  export DISPLAY=:$n
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  sleep 1
  /usr/bin/python3 "$0" "$1"
' "$here/atspi.py" "$program" 2> >(grep -v "Failed to set fd limit" >&2)
