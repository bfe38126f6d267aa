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
  # A display of its own: other tests start X servers meanwhile, and two
  # servers looking for the first free display at once can take the same
  # one. A number at random far above theirs, again until a server holds it
  # (it runs and its socket is there).
  xvfb=
  trap "[ -n \"\$xvfb\" ] && kill \$xvfb 2>/dev/null || true" EXIT
  n=
  for _ in 1 2 3 4 5; do
    k=$((100 + RANDOM % 800))
    Xvfb ":$k" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do
      [ -S "/tmp/.X11-unix/X$k" ] || ! kill -0 "$xvfb" 2>/dev/null && break
      sleep 0.1
    done
    if [ -S "/tmp/.X11-unix/X$k" ] && kill -0 "$xvfb" 2>/dev/null; then
      n=$k
      break
    fi
    kill "$xvfb" 2>/dev/null || true
  done
  [ -n "$n" ] || { echo "atspi: no X server could be started" >&2; exit 1; }
  export DISPLAY=:$n
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  sleep 1
  /usr/bin/python3 "$0" "$1"
' "$here/atspi.py" "$program" 2> >(grep -v "Failed to set fd limit" >&2)
