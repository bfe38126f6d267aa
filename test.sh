#!/usr/bin/env bash
# Installs what the tests need, then runs four stages; the exit code is the
# verdict of all of them and the last line sums up their tests.
#
#   1. main: everything (programs, tests, benchmarks) built into build/
#      (Release, g++, warnings as errors) and every ctest test run.
#   2. sanitizers: the same tests in build-asan (clang 14, AddressSanitizer
#      and UndefinedBehaviorSanitizer, warnings as errors).
#   3. fuzz: two bounded libFuzzer runs in build-fuzz (clang 14, with both
#      sanitizers), one after the other: the flight on a copy of fuzz/korpus,
#      then the flight file's reader on a copy of fuzz/korpus_soubor.
#   4. package: the Debian package of build/, built with cpack and checked
#      (.ci/paket.sh).
#
#   OBLAKAR_SKIP_ASAN=1      skips the sanitizer stage (quick local runs)
#   OBLAKAR_SKIP_FUZZ=1      skips the fuzz stage
#   OBLAKAR_FUZZ_SECONDS=N   how long each fuzzer runs (default 30)
#   OBLAKAR_SKIP_PACKAGE=1   skips the Debian package stage
#
# Each stage configures and builds through its preset of CMakePresets.json
# (main, sanitizers, fuzz), in a folder of its own; run.sh has another
# (build-run), so neither changes the other's cache. The ctest labels run a
# part alone, e.g. `ctest --test-dir build -L jadro` (see tests/CMakeLists.txt).
set -euo pipefail
cd "$(dirname "$0")"
. .ci/setup.sh
oblakar_setup testy
if [ "${OBLAKAR_SKIP_PACKAGE:-0}" != 1 ]; then oblakar_setup_package_check; fi

export QT_QPA_PLATFORM=offscreen
JOBS=$(nproc)
PASSED=0
FAILED=0
SKIPPED=0
VERDICT=0

# run_ctest DIR: runs the tests of a build directory and adds its counts.
run_ctest() {
  local dir=$1 log="$1/ctest.log" rc line total failed skipped
  set +e
  ctest --test-dir "$dir" --output-on-failure --no-tests=error --timeout 900 -j"$JOBS" 2>&1 |
    tee "$log"
  rc=${PIPESTATUS[0]}
  set -e
  line=$(grep -E '[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1 || true)
  if [ -n "$line" ]; then
    failed=$(sed -E 's/.* ([0-9]+) tests? failed out of.*/\1/' <<<"$line")
    total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
    skipped=$(grep -cE '^[[:space:]]*[0-9]+ - .*\(Skipped\)$' "$log" || true)
    PASSED=$((PASSED + total - failed - skipped))
    FAILED=$((FAILED + failed))
    SKIPPED=$((SKIPPED + skipped))
  else
    # ctest ran no test at all: count the stage as one failure.
    FAILED=$((FAILED + 1))
  fi
  [ "$rc" -eq 0 ] || VERDICT=1
}

# ccache, when the machine has it, only shortens the builds.
LAUNCHER=()
if command -v ccache >/dev/null 2>&1; then LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi

# build_stage NAME PRESET DIR: configures and builds a preset; a failure
# counts as one failed test of the summary.
build_stage() {
  local name=$1 preset=$2 dir=$3
  echo "=== $name: configure and build ($dir, preset $preset)"
  if cmake --preset "$preset" "${LAUNCHER[@]}" && cmake --build --preset "$preset" -j"$JOBS"; then
    return 0
  fi
  echo "=== $name: build FAILED" >&2
  FAILED=$((FAILED + 1))
  VERDICT=1
  return 1
}

main_stage() {
  if build_stage "main" main build; then
    echo "=== main: tests"
    run_ctest build
  fi
}

# Second stage: the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, built with clang 14.
sanitizer_stage() {
  if [ "${OBLAKAR_SKIP_ASAN:-0}" = 1 ]; then
    echo "=== sanitizers: skipped (OBLAKAR_SKIP_ASAN=1)"
    return 0
  fi
  if build_stage "sanitizers" sanitizers build-asan; then
    echo "=== sanitizers: tests"
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      run_ctest build-asan
  fi
}

# Third stage: bounded libFuzzer runs (build-fuzz, clang 14, with ASan and
# UBSan) of the flight and of the flight file's reader, one after the other.
# The seed corpora are copied, never written into; each run counts as a test.
#   OBLAKAR_FUZZ_SECONDS=N   how long each fuzzer runs (default 30)
# run_fuzzer TARGET CORPUS [OPTIONS...]: one bounded run.
run_fuzzer() {
  local target=$1 seeds=$2 dir=build-fuzz corpus
  shift 2
  corpus=$(mktemp -d)
  cp "$seeds"/* "$corpus"/
  echo "=== fuzz: $target for ${OBLAKAR_FUZZ_SECONDS:-30} s"
  if (cd "$dir" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ./"$target" -max_total_time="${OBLAKAR_FUZZ_SECONDS:-30}" -rss_limit_mb=2048 \
    -print_final_stats=1 "$@" "$corpus" 2>&1 | tee "$target.log" | grep -E 'DONE|ERROR|SUMMARY|stat::number_of_executed_units'; exit "${PIPESTATUS[0]}"); then
    echo "=== fuzz: $target passed"
    PASSED=$((PASSED + 1))
  else
    echo "=== fuzz: $target FAILED (see $dir/$target.log; the crashing input is in $dir)" >&2
    FAILED=$((FAILED + 1))
    VERDICT=1
  fi
  rm -rf "$corpus"
}

fuzz_stage() {
  if [ "${OBLAKAR_SKIP_FUZZ:-0}" = 1 ]; then
    echo "=== fuzz: skipped (OBLAKAR_SKIP_FUZZ=1)"
    return 0
  fi
  build_stage "fuzz" fuzz build-fuzz || return 0
  run_fuzzer oblakar-fuzz fuzz/korpus
  run_fuzzer oblakar-fuzz-soubor fuzz/korpus_soubor -dict="$PWD/fuzz/soubor.dict" -max_len=8192
}

# Fourth stage: the Debian package of the Release build in build/, built
# with cpack and checked unpacked (.ci/paket.sh); one test of the summary.
package_stage() {
  if [ "${OBLAKAR_SKIP_PACKAGE:-0}" = 1 ]; then
    echo "=== package: skipped (OBLAKAR_SKIP_PACKAGE=1)"
    return 0
  fi
  echo "=== package: cpack -G DEB and checks (build/paket)"
  if .ci/paket.sh build; then
    echo "=== package: passed"
    PASSED=$((PASSED + 1))
  else
    echo "=== package: FAILED" >&2
    FAILED=$((FAILED + 1))
    VERDICT=1
  fi
}

main_stage
sanitizer_stage
fuzz_stage
package_stage

if [ "$VERDICT" -eq 0 ]; then echo "=== all stages passed"; else echo "=== FAILED" >&2; fi
if [ "$SKIPPED" -gt 0 ]; then
  echo "Summary: $PASSED passed, $FAILED failed, $SKIPPED skipped"
else
  echo "Summary: $PASSED passed, $FAILED failed"
fi
exit "$VERDICT"
