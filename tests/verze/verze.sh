#!/bin/sh
# verze.sh PROGRAM EXPECTED [zapis]: PROGRAM --version prints the line EXPECTED
# and nothing else, exits 0, and needs no display (xcb without one would
# abort a Qt application). With "zapis", a version that cannot be written
# (a full device, a closed standard output) exits 4.
set -u
program=$1 ocekavane=$2
chyby=0
vystup=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" --version 2>/tmp/verze.$$)
rc=$?
chyba=$(cat /tmp/verze.$$)
rm -f /tmp/verze.$$
if [ "$rc" -ne 0 ] || [ "$vystup" != "$ocekavane" ] || [ -n "$chyba" ]; then
  echo "--version: exit $rc, output '$vystup', error output '$chyba'; expected '$ocekavane'"
  chyby=1
fi
if [ "${3:-}" = zapis ]; then
  "$program" --version >/dev/full 2>/dev/null
  rc=$?
  [ "$rc" -eq 4 ] || { echo "--version >/dev/full: exit $rc, expected 4"; chyby=1; }
  "$program" --version >&- 2>/dev/null
  rc=$?
  [ "$rc" -eq 4 ] || { echo "--version with standard output closed: exit $rc, expected 4"; chyby=1; }
fi
exit "$chyby"
