#!/usr/bin/env bash
# Installs what is missing, builds, lays out the program folder build/Vorn/ and
# starts Vorn there (the program folder is its current directory).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/scripts/setup.sh" "$root/build"
program_dir="$root/build/Vorn"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display is available to show Vorn's window."
  echo "Run it under a virtual display, for example:"
  echo "  xvfb-run -a ./run.sh"
  echo "or start it directly: (cd build/Vorn && xvfb-run -a ./Vorn)"
  exit 1
fi
cd "$program_dir"
exec ./Vorn "$@"
