#!/bin/sh
# docs/snimky-tempa.sh [BUILD]: the screenshots docs/tempo-1x.png and
# docs/tempo-100x.png under Xvfb (xvfb, xdotool, imagemagick), from a build.
#  - 1x: a flight of 2050 s with a release after 1800 s and a drop after
#    2000 s, opened from its file and run on at 1x for six seconds;
#  - 100x: the start-up flight at 100x, a release clicked about 18 s after
#    START, a drop 10 s later, taken some 15 s after that.
set -eu
B=$(cd "${1:-build}" && pwd)
D=$(cd "$(dirname "$0")" && pwd)
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
export DISPLAY=:97 LANGUAGE=cs LANG=cs_CZ.UTF-8
Xvfb :97 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
X=$!
sleep 1.5
okno() {
  "$B/oblakar" -qwindowgeometry 1280x800+0+0 "$@" >/dev/null 2>&1 &
  P=$!
  sleep 2.5
  W=$(xdotool search --sync --name Oblakar | head -1)
  sleep 1
  xdotool mousemove --window "$W" 40 102 click 1  # START
}
"$B/oblakar-let" --vypust 18000:0.1 --odhod 20000:0.1 --kroky 20500 --uloz-let "$T/lekce1.oblakar" >/dev/null
okno --tempo 1 "$T/lekce1.oblakar"
sleep 6
import -window root "$D/tempo-1x.png"
kill $P
sleep 0.5
okno --tempo 100
sleep 18
xdotool mousemove --window "$W" 424 70 click 1  # Vypusť vodík
sleep 10
xdotool mousemove --window "$W" 424 38 click 1  # Odhoď zátěž
sleep 14
xdotool mousemove --window "$W" 900 400
sleep 0.5
import -window root "$D/tempo-100x.png"
kill $P
sleep 0.5
kill $X
