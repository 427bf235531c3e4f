#!/usr/bin/env bash
# Walks the program for as long as asked: a seeded random walk of user actions
# with the invariants checked after every step (tests/walker). A broken
# invariant stops the walk, which is shrunk to its shortest failing sequence and
# printed as steps to follow and as the body of a journey test.
#   scripts/soak.sh [steps] [seed]        e.g. scripts/soak.sh 20000 7
# steps defaults to 5000; seed to one taken from the clock (printed, so that the
# walk can be replayed). Several seeds in a row: SOAK_SEEDS="3 4 5" scripts/soak.sh 2000
# SOAK_SANITIZE=1 builds and walks under the sanitizers in build-asan/ (as
# scripts/sanitize.sh builds it); SOAK_BUILD_JOBS limits the build's jobs.
# Other settings go to the walker: VORN_WALK_LANGUAGE (1 French … 8),
# VORN_WALK_STEP_SECONDS (the longest a step may take), VORN_WALK_SHRINK=0,
# VORN_WALK_KEEP_GOING=1 (report every break and go on, nothing shrunk),
# VORN_WALK_ONLY=NoCommandEndsInSilence (only that invariant stops the walk).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
steps="${1:-5000}"
seed="${2:-$(date +%s)}"
seeds="${SOAK_SEEDS:-$seed}"
export VORN_BUILD_JOBS="${SOAK_BUILD_JOBS:-${VORN_BUILD_JOBS:-$(nproc 2>/dev/null || echo 2)}}"
export VORN_BUILD_TARGETS="test_walker"

if [ "${SOAK_SANITIZE:-0}" != "0" ]; then
  build="$root/build-asan"
  "$root/scripts/setup.sh" "$build" -DVORN_BUILD_TESTS=ON -DVORN_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0"
  export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  # Steps run several times slower under the sanitizers.
  export VORN_WALK_STEP_SECONDS="${VORN_WALK_STEP_SECONDS:-300}"
else
  build="$root/build"
  "$root/scripts/setup.sh" "$build" -DVORN_BUILD_TESTS=ON
fi

export QT_QPA_PLATFORM=offscreen
status=0
for s in $seeds; do
  echo "== soak: seed $s, $steps steps ($build)"
  "$build/tests/test_walker" --seed="$s" --steps="$steps" || status=1
done
exit $status
