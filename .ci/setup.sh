# Shared set-up of run.sh and test.sh (sourced, not run): installs what a
# fresh Debian 12 machine lacks to configure, build and run Oblakar
# (`oblakar_setup`, for run.sh) and also to test it (`oblakar_setup testy`).

# Building and running the window.
OBLAKAR_PACKAGES_BEH=(
  build-essential cmake g++
  # Qt 6 Widgets; Qt6Gui's CMake package needs the OpenGL and Vulkan headers.
  qt6-base-dev qt6-base-dev-tools libgl-dev libglx-dev libopengl-dev libvulkan-dev
  # lupdate and lrelease build the English translation; Qt's own translations
  # (qtbase_cs.qm, qtbase_en.qm) put its standard texts in the same language.
  qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools qt6-translations-l10n
  # A font for the plot's text.
  fonts-dejavu-core
  # The PNG encoder of the runner's picture and the window's export.
  libpng-dev zlib1g-dev
  # The workbook export (XLSX) and the reader that checks what it wrote.
  libxlsxwriter-dev pkg-config
)

# The tests, benchmarks, sanitizer build and fuzzer on top of that.
OBLAKAR_PACKAGES_TESTY=(
  # The offscreen platform plugin the tests run on.
  qt6-qpa-plugins
  libgtest-dev googletest libgmock-dev libbenchmark-dev
  # Sanitizer build and libFuzzer.
  clang-14 libclang-rt-14-dev
  # An X server for looking at the window on a headless machine (and for the
  # tests of the window's launch, with xwininfo and xprop), and locale data
  # for the tests that check the formats under a Czech locale.
  xvfb xauth x11-utils locales
  # pdftotext, pdfinfo, pdfimages and pdftoppm for the printed page's tests.
  poppler-utils
  # Clicks and the screen's picture for docs/snimky-tempa.sh under Xvfb.
  xdotool imagemagick
  # The walk of the real window over AT-SPI, as a screen reader sees it: the
  # Python bindings, the accessibility bus and a session bus.
  python3-pyatspi at-spi2-core dbus
)

# Only for test.sh's package stage (.ci/paket.sh): building the Debian package
# (dpkg-shlibdeps) and checking it (lintian, the launcher, the metainfo, the
# MIME database, the manual pages, the PNG icons).
OBLAKAR_PACKAGE_CHECK_PACKAGES=(
  dpkg-dev lintian desktop-file-utils appstream shared-mime-info man-db file
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    echo "error: need root or sudo for: $*" >&2
    return 1
  fi
}

# install_missing_packages PACKAGE...: installs those not installed yet.
install_missing_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  if [ "${#missing[@]}" -eq 0 ]; then
    echo "setup: all $# packages are installed"
    return 0
  fi
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update </dev/null
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
    "${missing[@]}" </dev/null
}

# The number format tests run under cs_CZ.UTF-8 when the machine has it
# (they skip otherwise); generating it is cheap, a failure is not fatal.
ensure_czech_locale() {
  if locale -a 2>/dev/null | grep -qiE '^cs_CZ\.utf-?8$'; then return 0; fi
  [ -e /usr/share/i18n/locales/cs_CZ ] || return 0
  echo "setup: generating the cs_CZ.UTF-8 locale"
  as_root localedef -i cs_CZ -c -f UTF-8 cs_CZ.UTF-8 </dev/null ||
    echo "setup: could not generate cs_CZ.UTF-8; the locale tests will be skipped" >&2
}

# The package stage's tools (test.sh, unless OBLAKAR_SKIP_PACKAGE=1).
oblakar_setup_package_check() {
  install_missing_packages "${OBLAKAR_PACKAGE_CHECK_PACKAGES[@]}"
}

# oblakar_setup [testy]: what run.sh needs; with "testy", what test.sh needs.
oblakar_setup() {
  if [ "${1:-}" = testy ]; then
    install_missing_packages "${OBLAKAR_PACKAGES_BEH[@]}" "${OBLAKAR_PACKAGES_TESTY[@]}"
    ensure_czech_locale
  else
    install_missing_packages "${OBLAKAR_PACKAGES_BEH[@]}"
  fi
}
