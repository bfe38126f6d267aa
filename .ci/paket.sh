#!/usr/bin/env bash
# Builds the Debian package from a configured and built Release directory and
# checks it the way a school's machine takes it: lintian, the unpacked files,
# the launcher, the metainfo, the MIME type, the manual pages, and the
# programs of the package themselves. Also checks that a plain
# `cmake --install` brings the same files (without the Debian changelog).
#
#   .ci/paket.sh BUILD-DIR      exit 0 when every check passes
set -uo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:?usage: .ci/paket.sh BUILD-DIR}" && pwd)

ID=cz.oblakar.Oblakar
TYP=application/x-oblakar
VERZE=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
BALIK="oblakar_${VERZE}-1_$(dpkg --print-architecture).deb"
CHYB=0

ok() { echo "  ok: $*"; }
spatne() {
  echo "  FAILED: $*" >&2
  CHYB=$((CHYB + 1))
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Every file the package must hold, under usr/, and nothing else.
OCEKAVANE=(
  bin/oblakar
  bin/oblakar-let
  share/applications/$ID.desktop
  share/mime/packages/$ID.xml
  share/metainfo/$ID.metainfo.xml
  share/icons/hicolor/scalable/apps/$ID.svg
  share/icons/hicolor/16x16/apps/$ID.png
  share/icons/hicolor/32x32/apps/$ID.png
  share/icons/hicolor/48x48/apps/$ID.png
  share/icons/hicolor/64x64/apps/$ID.png
  share/icons/hicolor/128x128/apps/$ID.png
  share/icons/hicolor/256x256/apps/$ID.png
  share/man/man1/oblakar.1.gz
  share/man/man1/oblakar-let.1.gz
  share/doc/oblakar/copyright
  share/doc/oblakar/changelog.Debian.gz
  share/oblakar/ukazky/dva-odhozy.oblakar
  share/oblakar/ukazky/meteobalon.oblakar
  share/oblakar/ukazky/podlahy.oblakar
  share/oblakar/ukazky/prilis-tezky.oblakar
  share/oblakar/ukazky/vychozi.oblakar
  share/oblakar/ukazky/vypusteni-a-pristani.oblakar
  share/oblakar/ukazky/zatez-ve-stropu.oblakar
)

# soubory DIR: the regular files below DIR, relative, sorted.
soubory() { (cd "$1" && find . -type f -printf '%P\n' | LC_ALL=C sort); }
ocekavane() { printf '%s\n' "${OCEKAVANE[@]}" | grep -v "${1:-^$}" | LC_ALL=C sort; }

echo "--- cpack -G DEB"
rm -f "$build/paket/$BALIK"
if ! (cd "$build" && cpack -G DEB -B "$build/paket" >"$tmp/cpack.log" 2>&1); then
  cat "$tmp/cpack.log" >&2
  spatne "cpack failed"
  exit 1
fi
deb="$build/paket/$BALIK"
if [ ! -f "$deb" ]; then
  spatne "no $BALIK; cpack made: $(ls "$build/paket")"
  exit 1
fi
ok "$BALIK, $(stat -c %s "$deb") bytes"

echo "--- control fields"
pole() { dpkg-deb -f "$deb" "$1"; }
[ "$(pole Package)" = oblakar ] && ok "Package: oblakar" || spatne "Package: $(pole Package)"
[ "$(pole Version)" = "$VERZE-1" ] && ok "Version: $VERZE-1" || spatne "Version: $(pole Version)"
# The dependencies come from the binaries (dpkg-shlibdeps), so Qt's libraries
# and libpng (the PNG encoder) are among them with a version.
if grep -qE 'libqt6widgets6 \(>= [0-9.]+\)' <<<"$(pole Depends)" &&
  grep -qE 'libpng16-16 \(>= [0-9.-]+\)' <<<"$(pole Depends)" &&
  grep -qE 'libc6 \(>= [0-9.]+\)' <<<"$(pole Depends)" &&
  grep -qE 'libxlsxwriter' <<<"$(pole Depends)"; then
  ok "Depends: $(pole Depends)"
else
  spatne "Depends: $(pole Depends)"
fi

echo "--- lintian"
lintian --tag-display-limit 0 "$deb" >"$tmp/lintian.log" 2>&1
sed 's/^/  /' "$tmp/lintian.log"
if grep -q '^E:' "$tmp/lintian.log"; then spatne "lintian reports errors"; else ok "no lintian error"; fi

echo "--- contents"
dpkg-deb -x "$deb" "$tmp/balik"
if diff <(ocekavane) <(soubory "$tmp/balik/usr") >"$tmp/diff"; then
  ok "${#OCEKAVANE[@]} files, as expected"
else
  spatne "files differ from the expected list (< expected, > in the package):"
  sed 's/^/    /' "$tmp/diff" >&2
fi
if [ -n "$(find "$tmp/balik" -mindepth 1 -not -path "$tmp/balik/usr*")" ]; then
  spatne "files outside usr/"
fi
# Owner root, directories and programs rwxr-xr-x, everything else rw-r--r--.
spatna_prava=$(dpkg-deb -c "$deb" | awk '
  $2 != "root/root" { print; next }
  $1 ~ /^d/ { if ($1 != "drwxr-xr-x") print; next }
  $6 ~ /^\.\/usr\/bin\// { if ($1 != "-rwxr-xr-x") print; next }
  $1 != "-rw-r--r--" { print }')
[ -z "$spatna_prava" ] && ok "owners and permissions" || spatne "owners or permissions: $spatna_prava"
for p in oblakar oblakar-let; do
  f="$tmp/balik/usr/bin/$p"
  if [ -f "$f" ] && file "$f" | grep -q ', stripped'; then ok "$p stripped"; else spatne "$p not stripped"; fi
done
for n in 16 32 48 64 128 256; do
  f="$tmp/balik/usr/share/icons/hicolor/${n}x${n}/apps/$ID.png"
  [ -f "$f" ] || continue
  file "$f" | grep -q "PNG image data, $n x $n," || spatne "icon ${n}x${n}: $(file -b "$f")"
done

echo "--- launcher, metainfo, MIME type"
share="$tmp/balik/usr/share"
if desktop-file-validate "$share/applications/$ID.desktop" >"$tmp/desktop.log" 2>&1; then
  ok "desktop-file-validate"
else
  spatne "desktop-file-validate"
fi
sed 's/^/  /' "$tmp/desktop.log"
if appstreamcli validate --no-net "$share/metainfo/$ID.metainfo.xml" >"$tmp/as.log" 2>&1; then
  ok "appstreamcli validate --no-net"
else
  sed 's/^/  /' "$tmp/as.log" >&2
  spatne "appstreamcli validate --no-net"
fi
klic() { sed -n "s/^$1=//p" "$share/applications/$ID.desktop"; }
[ "$(klic Exec)" = "oblakar %f" ] && ok "Exec=oblakar %f" || spatne "Exec=$(klic Exec)"
[ "$(klic Icon)" = "$ID" ] && ok "Icon=$ID" || spatne "Icon=$(klic Icon)"
[ "$(klic MimeType)" = "$TYP;" ] && ok "MimeType=$TYP;" || spatne "MimeType=$(klic MimeType)"
grep -q "<launchable type=\"desktop-id\">$ID.desktop</launchable>" "$share/metainfo/$ID.metainfo.xml" &&
  grep -q "<mediatype>$TYP</mediatype>" "$share/metainfo/$ID.metainfo.xml" &&
  grep -q "<release version=\"$VERZE\"" "$share/metainfo/$ID.metainfo.xml" &&
  ok "metainfo names the launcher, the type and version $VERZE" ||
  spatne "metainfo: launchable, mediatype or release"
# The MIME database a desktop would build from the package.
mkdir -p "$tmp/mime/packages"
cp "$share/mime/packages/$ID.xml" "$tmp/mime/packages/"
if XDG_DATA_DIRS="$tmp" update-mime-database "$tmp/mime" 2>"$tmp/mime.log" && [ ! -s "$tmp/mime.log" ] &&
  grep -qx "[0-9]*:$TYP:\*\.oblakar" "$tmp/mime/globs2" &&
  grep -qx "$TYP application/json" "$tmp/mime/subclasses"; then
  ok "*.oblakar is $TYP, a kind of application/json"
else
  cat "$tmp/mime.log" >&2
  spatne "MIME database of the package"
fi

echo "--- manual pages"
for p in oblakar oblakar-let; do
  f="$share/man/man1/$p.1.gz"
  [ -f "$f" ] || continue
  varovani=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$f" 2>&1 >/dev/null)
  [ -z "$varovani" ] && ok "$p.1 formats without warnings" || spatne "$p.1: $varovani"
done
# oblakar-let.1 lists every option and every exit code of the runner's help.
# Two options of the flight file are documented ahead of the help.
f="$share/man/man1/oblakar-let.1.gz"
# The Czech help, whatever the machine's language; the English one lists the
# same options.
napoveda=$("$tmp/balik/usr/bin/oblakar-let" --jazyk cs --help)
volby_help() { grep -E '^  (-h, )?--[a-z]' | grep -oE -- '--[a-z][a-z-]*' | sort -u; }
if [ "$(volby_help <<<"$napoveda")" = "$("$tmp/balik/usr/bin/oblakar-let" --jazyk en --help | volby_help)" ]; then
  ok "oblakar-let --help lists the same options in Czech and in English"
else
  spatne "oblakar-let --help: the English help lists other options than the Czech one"
fi
man_volby=$(zcat "$f")
chybi=()
for v in $(volby_help <<<"$napoveda") --let --uloz-let; do
  # An option's own entry: a bold tag line, not just a mention in the text.
  grep -qE -- "^\\.B[IR]? .*${v//-/\\\\-}([ \"]|\$)" <<<"$man_volby" || chybi+=("$v")
done
for k in $(sed -n '/^Návratové kódy:/,$p' <<<"$napoveda" | sed -nE 's/^  ([0-9]+)  .*/\1/p'); do
  sed -n '/^\.SH NÁVRATOVÉ KÓDY/,/^\.SH [^N]/p' <<<"$man_volby" | grep -qx "\.B $k" || chybi+=("code $k")
done
[ "${#chybi[@]}" -eq 0 ] && ok "oblakar-let.1 has every option and exit code of --help" ||
  spatne "oblakar-let.1 lacks ${chybi[*]}"

echo "--- the programs of the package"
bin="$tmp/balik/usr/bin"
souhrn=$("$bin/oblakar-let" --souhrn)
rc=$?
if [ "$rc" -eq 0 ] && grep -qE '"kroky": *53000,' <<<"$souhrn" && grep -qE '"konec": *"cas",' <<<"$souhrn"; then
  ok "oblakar-let --souhrn flies the default flight (53000 steps, to the time limit)"
else
  spatne "oblakar-let --souhrn: exit $rc, $(tr -d '\n' <<<"$souhrn" | head -c 200)"
fi
# The version without a display: a Qt application on xcb would abort here.
for p in oblakar oblakar-let; do
  vystup=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$bin/$p" --version 2>&1)
  [ "$vystup" = "$p $VERZE" ] && ok "$p --version: $vystup" || spatne "$p --version: $vystup"
done

echo "--- cmake --install"
if cmake --install "$build" --prefix "$tmp/instalace" >"$tmp/install.log" 2>&1; then
  if diff <(ocekavane changelog.Debian) <(soubory "$tmp/instalace") >"$tmp/diff"; then
    ok "the same files, without the Debian changelog"
  else
    spatne "cmake --install files differ (< expected, > installed):"
    sed 's/^/    /' "$tmp/diff" >&2
  fi
else
  cat "$tmp/install.log" >&2
  spatne "cmake --install failed"
fi

if [ "$CHYB" -eq 0 ]; then
  echo "--- package: all checks passed ($deb)"
  exit 0
fi
echo "--- package: $CHYB checks FAILED" >&2
exit 1
