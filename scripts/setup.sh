#!/usr/bin/env bash
# Shared set-up of run.sh, test.sh and bench.sh: installs the Debian packages the
# build needs when some are missing, then configures and builds into a build folder.
#   scripts/setup.sh [build-dir] [cmake options...]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${1:-$root/build}"
shift || true

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libzip-dev zlib1g-dev libdeflate-dev libgif-dev libgraphicsmagick++1-dev
  libgtest-dev libbenchmark-dev
  fonts-liberation2 fonts-dejavu-core
  qt6-translations-l10n
  xvfb xauth zip unzip
  locales-all
  ccache
)

# Only the fuzz build (fuzz/run.sh) and the sanitized build (scripts/sanitize.sh)
# need clang and its sanitizer runtimes (LeakSanitizer among them), of one
# version: those scripts name clang-14.
if [[ " $* " == *" -DVORN_BUILD_FUZZ=ON "* || " $* " == *" -DVORN_SANITIZE=ON "* ]]; then
  packages+=(clang-14 libclang-rt-14-dev)
fi
# The benchmarks compare saving documents with pigz.
if [[ " $* " == *" -DVORN_BUILD_BENCH=ON "* ]]; then
  packages+=(pigz)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing missing packages: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# VORN_BUILD_JOBS limits the parallel jobs; VORN_BUILD_TARGETS (blank-separated)
# builds only those targets.
jobs="${VORN_BUILD_JOBS:-$(nproc 2>/dev/null || echo 2)}"
targets=()
for t in ${VORN_BUILD_TARGETS:-}; do targets+=(--target "$t"); done
# Every build goes through ccache (unless the caller chose a launcher): a build
# after `rm -rf build`, and CI keeping ccache's folder (~/.cache/ccache) between
# runs, compile again only what changed.
launchers=()
if [ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ] && command -v ccache >/dev/null 2>&1; then
  launchers=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build_dir" -G Ninja "${launchers[@]}" "$@" >/dev/null

# Sources are found by glob; when a file was added or removed since the last
# build, Qt's meta-object step must look at every header again (an incremental
# build would otherwise miss the new ones).
sources_now="$(cd "$root" && { find src tests tools bench fuzz -name '*.h' -o -name '*.cpp' 2>/dev/null || true; } | sort | md5sum)"
sources_seen="$build_dir/.source-list"
if [ ! -f "$sources_seen" ] || [ "$(cat "$sources_seen")" != "$sources_now" ]; then
  find "$build_dir" -path '*_autogen/timestamp' -delete 2>/dev/null || true
  echo "$sources_now" >"$sources_seen"
fi
cmake --build "$build_dir" --parallel "$jobs" "${targets[@]}"
