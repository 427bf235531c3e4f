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

work="$(realpath -- "$(mktemp -d)")"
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

# The folder fingerprint of <folder>: every path with its type, size, mode and
# time, and every file's checksum ("none" when the folder does not stand).
fingerprint() {
  [ -e "$1" ] || { echo none; return; }
  (cd "$1" && find . -printf '%p %y %s %m %T@\n' | sort && find . -type f -exec md5sum {} + | sort)
}

# --- The user's folders are left as they stand ---
# The test run again as from a shell where VORN_HOME and XDG_DATA_HOME name a
# program folder of the user's (as the README tells users to set them): every
# laying goes into this test's own folder, none into the user's.
if [ -z "${VORN_INSTALL_TEST_AS_USER:-}" ]; then
  user="$work/user"
  fake_build "$user/xdg/vorn" installed
  fake_build "$user/vorn-home" installed
  mkdir -p "$user/home"
  before="$(fingerprint "$user")"
  out="$(VORN_INSTALL_TEST_AS_USER=1 VORN_HOME="$user/vorn-home" XDG_DATA_HOME="$user/xdg" HOME="$user/home" \
    bash "${BASH_SOURCE[0]}" "$script" 2>&1)" || fail "the run with the user's folders named: $out"
  expect_eq "the user's folders after the test" "$before" "$(fingerprint "$user")"
  rm -rf "$user"
fi

# From here the test names no folder of the user's: the laying goes where this
# test says, into its own folder alone.
unset VORN_HOME XDG_DATA_HOME
export HOME="$work/home"

# Lays the build <from> of the source tree <tree> into the program folder the
# environment given after them chooses, and prints what the laying said. Refuses,
# laying nothing, a program folder outside this test's folder.
lay() { # build, tree, then VAR=value...
  local from="$1" tree="$2" to
  shift 2
  to="$(env "$@" bash -c "source '$script' && vorn_home" 2>&1)" || {
    echo "no program folder: $to"
    return 1
  }
  if [[ "$to/" != "$work/"* ]]; then
    echo "the program folder $to lies outside the test's folder $work"
    return 1
  fi
  env "$@" bash -c "source '$script' && install_program '$from' '$to' '$tree'" 2>&1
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
out="$(lay "$build" "$tree")" || fail "first install: $out"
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
out="$(lay "$build" "$tree")" || fail "second install: $out"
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
out="$(lay "$build" "$tree")"
expect_eq "a second laying of the same build" "" "$out"

# --- A program folder in the source tree is refused ---
out="$(lay "$build" "$tree" VORN_HOME="$tree/build/mine")" &&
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
out="$(lay "$old" "$work/old" VORN_HOME="$work/moved")" ||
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
