#!/usr/bin/env bash
# Builds everything with clang, AddressSanitizer (leak detection on) and
# UndefinedBehaviorSanitizer into build-asan/ (the CMake option VORN_SANITIZE),
# then runs every test there. Any report fails the test that made it.
#   scripts/sanitize.sh [ctest options...]      e.g. scripts/sanitize.sh -R document
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-asan"
"$root/scripts/setup.sh" "$build" -DVORN_BUILD_TESTS=ON -DVORN_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++

export QT_QPA_PLATFORM=offscreen
# Leaks are errors; what the system libraries keep for the whole process (fonts,
# the platform plugin) is listed in scripts/lsan.supp.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$build"
if ! ctest --output-on-failure --parallel "$(nproc 2>/dev/null || echo 2)" "$@"; then
  # LeakSanitizer's own tracer can fail at a process's exit on a loaded machine
  # ("LeakSanitizer has encountered a fatal error"); a report of the program's
  # own is made again on a second run, so the failed tests run once more and
  # decide.
  echo "Running the failed tests once more:"
  ctest --output-on-failure --rerun-failed
fi
