#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in a build folder of their own (build-fuzz/) and
# runs each on a few hundred thousand inputs, starting from the seeds in
# fuzz/seeds/<target>/ with the dictionary fuzz/<target>.dict (the target named
# without its "fuzz_" prefix). A single allocation above 64 MB counts as a
# failure.
#   fuzz/run.sh [runs per target]        (default 300000)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-300000}"
build="$root/build-fuzz"

sanitize="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
VORN_BUILD_TARGETS="$(cd "$root/fuzz" && ls fuzz_*.cpp | sed 's/\.cpp$//' | tr '\n' ' ')" \
  "$root/scripts/setup.sh" "$build" \
  -DVORN_BUILD_FUZZ=ON -DVORN_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$sanitize" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"

export QT_QPA_PLATFORM=offscreen
status=0
for src in "$root"/fuzz/fuzz_*.cpp; do
  name="$(basename "$src" .cpp)"
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  seeds="$root/fuzz/seeds/${name#fuzz_}"
  echo "== $name: $runs inputs"
  args=(-runs="$runs" -max_len=4096 -timeout=10 -rss_limit_mb=1024 -malloc_limit_mb=64
        -print_final_stats=1 -artifact_prefix="$build/$name-")
  dict="$root/fuzz/${name#fuzz_}.dict"
  [ -f "$dict" ] && args+=(-dict="$dict")
  dirs=("$corpus")
  [ -d "$seeds" ] && dirs+=("$seeds")
  "$build/fuzz/$name" "${args[@]}" "${dirs[@]}" || status=1
done
exit $status
