#!/usr/bin/env bash
# The program folder ./run.sh starts Vorn in: where it is, and that laying a new
# build there updates the program's files and keeps every file of the user's.
#   bash tests/scripts/test_install_home.sh <scripts/install-home.sh>
# Builds nothing: the builds it lays are fake program folders made here.
set -uo pipefail
script="$(realpath -- "$1")"
source "$script"

failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}
expect_eq() { # what, expected, actual
  [ "$2" == "$3" ] || fail "$1: expected '$2', got '$3'"
}
expect_file() { # path, content
  if [ ! -f "$1" ]; then
    fail "$1 is missing"
  else
    expect_eq "$1" "$2" "$(cat "$1")"
  fi
}

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A fake build's program folder: executables, glossary library, first-run packs;
# each file's content names the build.
fake_build() { # folder, build name
  local b="$1" n="$2"
  mkdir -p "$b/sourcecus/images" "$b/sources"
  for f in Vorn Pellimar vorn-decode; do
    printf '#!/bin/sh\n# %s %s\n' "$f" "$n" >"$b/$f"
    chmod +x "$b/$f"
  done
  echo "shields $n" >"$b/sourcecus/ecus.txt"
  echo "words $n" >"$b/sourcecus/index.txt"
  echo "picture $n" >"$b/sourcecus/images/Argent.hqm"
  echo "sources pack $n" >"$b/sources/sources.zip"
  echo "examples pack $n" >"$b/rozexemples.zip"
}

# --- Where the program folder is ---
(
  cd "$work"
  check() { # expected, then the environment
    local expected="$1"
    shift
    expect_eq "folder of [$*]" "$expected" "$(env -i PATH="$PATH" "$@" bash -c "source '$script' && vorn_home" 2>/dev/null)"
  }
  check /data/mine VORN_HOME=/data/mine XDG_DATA_HOME=/xdg HOME=/home/u
  check /data/mine VORN_HOME=/data/mine/ HOME=/home/u
  check "$work/relative/work" VORN_HOME=relative/work HOME=/home/u
  check /xdg/vorn XDG_DATA_HOME=/xdg HOME=/home/u
  # Not absolute: ignored, as the desktop's rules say.
  check /home/u/.local/share/vorn XDG_DATA_HOME=xdg HOME=/home/u
  check /home/u/.local/share/vorn VORN_HOME= XDG_DATA_HOME= HOME=/home/u
  env -i PATH="$PATH" bash -c "source '$script' && vorn_home" >/dev/null 2>&1 &&
    fail "no folder is chosen without VORN_HOME nor HOME"
  exit "$failures"
) || failures=$((failures + $?))

# --- A first install, then the user works, then a rebuilt program is laid ---
tree="$work/tree"
build="$tree/build/Vorn"
home="$work/home/.local/share/vorn"
mkdir -p "$tree"
fake_build "$build" one
out="$(HOME="$work/home" XDG_DATA_HOME= VORN_HOME= bash -c "source '$script' && install_program '$build' \"\$(vorn_home)\" '$tree'" 2>&1)" ||
  fail "first install: $out"
for f in Vorn Pellimar vorn-decode; do
  expect_file "$home/$f" "$(cat "$build/$f")"
  [ -x "$home/$f" ] || fail "$home/$f is not executable"
done
expect_file "$home/sourcecus/ecus.txt" "shields one"
expect_file "$home/sourcecus/index.txt" "words one"
expect_file "$home/sourcecus/images/Argent.hqm" "picture one"
expect_file "$home/sources/sources.zip" "sources pack one"
expect_file "$home/rozexemples.zip" "examples pack one"

# Vorn's first start unpacks the packs and deletes them; the user then works:
# a document, preferences, recent files, a palette changed, glossary words added.
rm "$home/sources/sources.zip" "$home/rozexemples.zip"
mkdir -p "$home/sources/vtg" "$home/sources/plus/palettes" "$home/dessins/V1" "$home/armoriaux/Mine" "$home/My arms"
echo "drawings catalogue" >"$home/sources/vtg/Dessins.txt"
echo "register marker" >"$home/dessins/V1/ver.ver"
echo "my palette" >"$home/sources/plus/palettes/base.pal"
echo "my preferences" >"$home/sources/preferences.txt"
echo "my recent files" >"$home/sources/Anciens.txt"
echo "my document" >"$home/My arms/shield.ptg"
echo "my armorial" >"$home/armoriaux/Mine/list.txt"
echo "my words" >"$home/sourcecus/index.txt"
user_files() { (cd "$home" && find sources dessins armoriaux "My arms" sourcecus/index.txt -type f -exec md5sum {} + | sort); }
before="$(user_files)"

# `rm -rf build`, then a new build whose files all differ.
rm -rf "$tree/build"
fake_build "$build" two
out="$(HOME="$work/home" bash -c "source '$script' && install_program '$build' \"\$(vorn_home)\" '$tree'" 2>&1)" ||
  fail "second install: $out"
expect_eq "the user's files after a new build" "$before" "$(user_files)"
for f in Vorn Pellimar vorn-decode; do expect_file "$home/$f" "$(cat "$build/$f")"; done
expect_file "$home/sourcecus/ecus.txt" "shields two"
expect_file "$home/sourcecus/images/Argent.hqm" "picture two"
[ -e "$home/sources/sources.zip" ] && fail "a first-run pack was laid again over the user's files"
[ -e "$home/rozexemples.zip" ] && fail "a first-run pack was laid again over the user's files"
[[ "$out" == *"sources/sources.zip differs from the one first laid"* ]] || fail "the pack left aside is not said: $out"
[[ "$out" == *"Laid into the program folder $home: Vorn Pellimar vorn-decode sourcecus/ecus.txt sourcecus/images/Argent.hqm"* ]] ||
  fail "what was laid is not said: $out"
# Said once: the same build laid again changes and says nothing.
out="$(HOME="$work/home" bash -c "source '$script' && install_program '$build' \"\$(vorn_home)\" '$tree'" 2>&1)"
expect_eq "a second laying of the same build" "" "$out"

# --- A program folder in the source tree is refused ---
out="$(VORN_HOME="$tree/build/mine" bash -c "source '$script' && install_program '$build' \"\$(vorn_home)\" '$tree'" 2>&1)" &&
  fail "a program folder in the build was accepted"
[[ "$out" == *"lies in the source tree"* ]] || fail "the refusal does not say why: $out"
[ -e "$tree/build/mine" ] && fail "the refused folder was made"

# --- The work of a build Vorn ran from before is copied, packs not laid over it ---
old="$work/old/build/Vorn"
fake_build "$old" three
rm "$old/sources/sources.zip" "$old/rozexemples.zip"
mkdir -p "$old/sources/vtg" "$old/dessins/V1"
echo 4 >"$old/sources/QORLangues.txt"
echo "drawings catalogue" >"$old/sources/vtg/Dessins.txt"
echo "register marker" >"$old/dessins/V1/ver.ver"
echo "old document" >"$old/arms.ptg"
touch "$old/.vorn.lock"
out="$(VORN_HOME="$work/moved" bash -c "source '$script' && install_program '$old' \"\$(vorn_home)\" '$work/old'" 2>&1)" ||
  fail "install from a used build: $out"
expect_file "$work/moved/arms.ptg" "old document"
expect_file "$work/moved/sources/QORLangues.txt" "4"
[ -e "$work/moved/.vorn.lock" ] && fail "the lock file was copied"
[ -e "$work/moved/rozexemples.zip" ] && fail "an unpacked pack was laid again"
[ -e "$work/moved/sources/sources.zip" ] && fail "an unpacked pack was laid again"
[[ "$out" == *"copied into $work/moved"* ]] || fail "the copy is not said: $out"

if ((failures)); then
  echo "$failures failure(s)"
  exit 1
fi
echo "all passed"
