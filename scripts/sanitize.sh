#!/usr/bin/env bash
# Builds everything with clang, AddressSanitizer (leak detection on) and
# UndefinedBehaviorSanitizer into build-asan/ (the CMake option VORN_SANITIZE),
# then runs every test there. Any report fails the test that made it.
#   scripts/sanitize.sh [ctest options...]      e.g. scripts/sanitize.sh -R document
#   scripts/sanitize.sh --ci [ctest options...] only the tests that reach the file
#       readers and the pixel code (what .ci/run checks on a small machine): the test
#       programs of those areas, and of the application's tests those of start-up,
#       the first-run packs and the opening of files (test_appstart: the other
#       journeys, test_app, are not built).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-asan"
selection=()
if [ "${1:-}" = "--ci" ]; then
  shift
  areas="text archive language pictures records common widgets vector document colouring catalogues filepanel viewer sampledata"
  targets="test_appstart"
  for a in $areas; do targets="$targets test_$a"; done
  export VORN_BUILD_TARGETS="$targets"
  selection=(-R "^((${areas// /|})\\.|app\\.(Startup|StartupFiles|ResourceStore|HostileStart|FilesJourney)\\.)")
fi
"$root/scripts/setup.sh" "$build" -DVORN_BUILD_TESTS=ON -DVORN_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14

export QT_QPA_PLATFORM=offscreen
# Leaks are errors; what the system libraries keep for the whole process (fonts,
# the platform plugin) is listed in scripts/lsan.supp.
# intercept_tls_get_addr=0: this runtime misreads the dynamic TLS blocks of a
# library opened at run time (a Qt plugin, the picture decoder module) under this C library,
# and its leak tracer then crashes at exit ("Tracer caught signal 11").
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$build"
ctest --output-on-failure --parallel "$(nproc 2>/dev/null || echo 2)" "${selection[@]}" "$@"
