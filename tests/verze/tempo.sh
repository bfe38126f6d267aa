#!/bin/sh
# tempo.sh PROGRAM: a wrong --tempo is refused before any window, without a
# display (xcb without one would abort a Qt application): exit 2, one line
# naming the value on the standard error, nothing on the standard output.
set -u
program=$1
chyby=0
over() {
  ocekavane=$1
  shift
  vystup=$(env -u DISPLAY -u WAYLAND_DISPLAY LANGUAGE=cs QT_QPA_PLATFORM=xcb "$program" "$@" 2>/tmp/tempo.$$)
  rc=$?
  chyba=$(cat /tmp/tempo.$$)
  rm -f /tmp/tempo.$$
  case "$chyba" in
    "oblakar: "*"$ocekavane"*) ;;
    *) echo "$*: error output '$chyba', expected one naming '$ocekavane'"; chyby=1 ;;
  esac
  if [ "$rc" -ne 2 ] || [ -n "$vystup" ]; then
    echo "$*: exit $rc, output '$vystup'; expected exit 2 and no output"
    chyby=1
  fi
}
over "„3“" --tempo 3
over "„1000x“" --tempo=1000x lekce.oblakar
over "--tempo" --tempo
over "unknown speed “rychle”" --jazyk en --tempo rychle
exit "$chyby"
