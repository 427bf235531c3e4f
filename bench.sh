#!/usr/bin/env bash
# Builds in Release and runs every benchmark of bench/. Each comparison ends with
# a line "ratio <name> <measured> target <target>". Never part of CI.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/scripts/setup.sh" "$root/build-bench" -DCMAKE_BUILD_TYPE=Release -DVORN_BUILD_BENCH=ON -DVORN_BUILD_TESTS=OFF
export QT_QPA_PLATFORM=offscreen
status=0
log="$root/build-bench/bench.log"
: >"$log"
for b in "$root"/build-bench/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  echo "== $(basename "$b")" | tee -a "$log"
  "$b" "$@" 2>&1 | tee -a "$log" || status=1
done
echo
echo "Summary:"
grep -o 'ratio .* target .*' "$log" || true
exit $status
