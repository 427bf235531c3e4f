#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Exits non-zero on any failure.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/scripts/setup.sh" "$root/build" -DVORN_BUILD_TESTS=ON
export QT_QPA_PLATFORM=offscreen
cd "$root/build"
status=0
ctest --output-on-failure --parallel "$(nproc 2>/dev/null || echo 2)" "$@" || status=$?
# The walks of user actions: the steps each seed took and the invariants checked.
if [ -f Testing/Temporary/LastTest.log ]; then
  grep -E '^(walk of seed .* steps of|invariants checked)' Testing/Temporary/LastTest.log || true
fi
exit $status
