#!/usr/bin/env bash
# Installs what is missing, builds the program (not the tests), lays it into its
# program folder outside the source tree and starts Vorn there (the program
# folder is its current directory). The program folder holds the user's work:
# $VORN_HOME, else $XDG_DATA_HOME/vorn, else ~/.local/share/vorn (see
# scripts/install-home.sh).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
VORN_BUILD_TARGETS=vorn_program "$root/scripts/setup.sh" "$root/build"
source "$root/scripts/install-home.sh"
program_dir="$(vorn_home)"
install_program "$root/build/Vorn" "$program_dir" "$root"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display is available to show Vorn's window."
  echo "Run it under a virtual display, for example:"
  echo "  xvfb-run -a ./run.sh"
  echo "or start it directly: (cd '$program_dir' && xvfb-run -a ./Vorn)"
  exit 1
fi
cd "$program_dir"
exec ./Vorn "$@"
