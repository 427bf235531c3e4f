#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in a build folder of their own (build-fuzz/) and
# runs each on a few hundred thousand inputs, starting from the seeds in
# fuzz/seeds/<target>/ with the dictionary fuzz/<target>.dict (the target named
# without its "fuzz_" prefix). By default a single allocation above 64 MB counts
# as a failure and inputs are at most 4 KB; a target's own limits and input
# size are the libFuzzer options of fuzz/<target>.options (one or more a line,
# "#" for comments), given after the defaults.
#   fuzz/run.sh [runs per target] [target...]   (default 300000, every target)
#   FUZZ_SECONDS=1200 fuzz/run.sh 0 fuzz_ptg_open   (by time instead: 20 minutes)
#   FUZZ_JOBS=4 ...                                 (parallel workers of one target)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-300000}"
shift || true
build="$root/build-fuzz"

sanitize="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
VORN_BUILD_TARGETS="$(cd "$root/fuzz" && ls fuzz_*.cpp | sed 's/\.cpp$//' | tr '\n' ' ') make_ptg_open_seeds" \
  "$root/scripts/setup.sh" "$build" \
  -DVORN_BUILD_FUZZ=ON -DVORN_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_CXX_FLAGS="$sanitize" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"

export QT_QPA_PLATFORM=offscreen
# What the system libraries keep for the whole process (the font cache a page's
# text fills) is not the project's leak: the suppressions of the tests.
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
targets=("$@")
if ((${#targets[@]} == 0)); then
  for src in "$root"/fuzz/fuzz_*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi
status=0
for name in "${targets[@]}"; do
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  seeds="$root/fuzz/seeds/${name#fuzz_}"
  run_limit="$runs"
  [ -n "${FUZZ_SECONDS:-}" ] && [ "$runs" = 0 ] && run_limit=-1
  args=(-runs="$run_limit" -max_len=4096 -timeout=10 -rss_limit_mb=1024 -malloc_limit_mb=64
        -print_final_stats=1 -artifact_prefix="$build/$name-")
  [ -n "${FUZZ_SECONDS:-}" ] && args+=(-max_total_time="$FUZZ_SECONDS")
  [ -n "${FUZZ_JOBS:-}" ] && args+=(-jobs="$FUZZ_JOBS" -workers="$FUZZ_JOBS")
  dict="$root/fuzz/${name#fuzz_}.dict"
  [ -f "$dict" ] && args+=(-dict="$dict")
  options="$root/fuzz/${name#fuzz_}.options"
  if [ -f "$options" ]; then
    while read -r line; do
      line="${line%%#*}"
      for word in $line; do args+=("$word"); done
    done <"$options"
  fi
  dirs=("$corpus")
  [ -d "$seeds" ] && dirs+=("$seeds")
  echo "== $name: ${args[*]}"
  "$build/fuzz/$name" "${args[@]}" "${dirs[@]}" || status=1
done
exit $status
