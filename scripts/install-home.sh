#!/usr/bin/env bash
# The folder Vorn runs from, outside the source tree, and the laying of a build
# into it. Vorn keeps the user's work in its program folder (the folder of its
# executable): documents, preferences, recent files, libraries, armorials,
# palettes. That folder is
#   $VORN_HOME                  when set,
#   $XDG_DATA_HOME/vorn         else, when XDG_DATA_HOME is an absolute path,
#   $HOME/.local/share/vorn     else.
# Laying a build there replaces the program's own files (the executables and the
# glossary library's pictures and shields) and adds the first-run files that are
# missing; it never changes nor removes a file of the user's.
#
#   scripts/install-home.sh <built-program-folder>   lays build/Vorn into the folder
#                                                    and prints the folder's path
# Sourced (run.sh, the tests), it only defines the functions below.

# The executables, replaced by each build's.
VORN_EXECUTABLES=(Vorn Pellimar vorn-decode)
# The program's own data, which it only reads: replaced by each build's.
VORN_PROGRAM_DATA=(sourcecus/ecus.txt sourcecus/images)
# First files the user changes afterwards (the glossary's words): laid only when
# missing.
VORN_USER_SEEDS=(sourcecus/index.txt)
# The first-run packs, each with a file its unpacking leaves (Vorn unpacks a pack
# at its next start, replacing the files of the same names, then deletes it):
# laid only into a folder that never received the pack, so that no later build
# replaces a palette, a drawing list or a register the user changed.
VORN_FIRST_RUN_PACKS=(sources/sources.zip rozexemples.zip)
VORN_PACK_MARKERS=(sources/vtg/Dessins.txt dessins/V1/ver.ver)
# In the program folder: the first-run packs of the builds laid there, one
# "<pack> <checksum>" a line; a pack named there is never laid again.
VORN_PACKS_LAID=.vorn-packs-laid

# Prints the program folder's absolute path (see the top of this file).
vorn_home() {
  local folder
  if [ -n "${VORN_HOME:-}" ]; then
    folder="$VORN_HOME"
  elif [[ "${XDG_DATA_HOME:-}" == /* ]]; then
    folder="$XDG_DATA_HOME/vorn"
  elif [ -n "${HOME:-}" ]; then
    folder="$HOME/.local/share/vorn"
  else
    echo "Neither VORN_HOME nor HOME is set: set VORN_HOME to the folder Vorn should keep your work in." >&2
    return 1
  fi
  [[ "$folder" == /* ]] || folder="$PWD/$folder"
  realpath -m -- "$folder"
}

# Copies a file over another through a scratch copy renamed into place, so that
# a copy of the program running from the folder keeps its own files.
_vorn_replace() {
  local from="$1" to="$2"
  mkdir -p -- "$(dirname -- "$to")" || return 1
  cp -p -- "$from" "$to.installing" && mv -fT -- "$to.installing" "$to" || {
    rm -f -- "$to.installing"
    return 1
  }
}

_vorn_checksum() { cksum <"$1" | cut -d' ' -f1,2; }

# Lays the build's program folder <from> into the program folder <to>. Prints
# what it changed; fails, saying why, when <to> lies in the source tree <tree>
# (which `rm -rf build` and `git clean` empty) or cannot be written.
install_program() {
  local from="$1" to="$2" tree="$3"
  local here
  here="$(realpath -m -- "$tree")"
  if [[ "$to/" == "$here/"* ]]; then
    echo "The program folder $to lies in the source tree $here, which 'rm -rf build' and 'git clean' empty:" >&2
    echo "set VORN_HOME to a folder outside it." >&2
    return 1
  fi
  if [ ! -x "$from/Vorn" ]; then
    echo "No program was built in $from." >&2
    return 1
  fi
  # A build where Vorn ran before holds the user's work of those runs: it is
  # copied into the program folder when that folder is made.
  if [ ! -e "$to" ] && { [ -e "$from/sources/QORLangues.txt" ] || [ -e "$from/sources/preferences.txt" ]; }; then
    mkdir -p -- "$(dirname -- "$to")" 2>/dev/null || true
    if ! cp -a -- "$from" "$to.copying" 2>/dev/null; then
      rm -rf -- "$to.copying"
      echo "The work Vorn kept in $from could not be copied into $to: set VORN_HOME to a folder of yours." >&2
      return 1
    fi
    rm -f -- "$to.copying/.vorn.lock"
    mv -- "$to.copying" "$to" || return 1
    echo "Vorn ran from $from before: the work kept there was copied into $to, where Vorn runs from now on."
  fi
  if ! mkdir -p -- "$to" 2>/dev/null || [ ! -w "$to" ]; then
    echo "The program folder $to cannot be written: set VORN_HOME to a folder of yours." >&2
    return 1
  fi

  local changed=() name file
  for name in "${VORN_EXECUTABLES[@]}" "${VORN_PROGRAM_DATA[@]}"; do
    while IFS= read -r -d '' file; do
      local relative="${file#"$from"/}"
      if ! cmp -s -- "$file" "$to/$relative"; then
        _vorn_replace "$file" "$to/$relative" || return 1
        changed+=("$relative")
      fi
    done < <(find "$from/$name" -type f -print0 2>/dev/null)
  done
  for name in "${VORN_USER_SEEDS[@]}"; do
    if [ -f "$from/$name" ] && [ ! -e "$to/$name" ]; then
      _vorn_replace "$from/$name" "$to/$name" || return 1
      changed+=("$name")
    fi
  done

  local laid="$to/$VORN_PACKS_LAID" i pack sum before
  for i in "${!VORN_FIRST_RUN_PACKS[@]}"; do
    pack="${VORN_FIRST_RUN_PACKS[$i]}"
    [ -f "$from/$pack" ] || continue
    sum="$(_vorn_checksum "$from/$pack")"
    before="$(awk -v pack="$pack" '$1 == pack { sum = $2 " " $3 } END { print sum }' "$laid" 2>/dev/null || true)"
    if [ -n "$before" ] || [ -e "$to/$pack" ] || [ -e "$to/${VORN_PACK_MARKERS[$i]}" ]; then
      if [ -n "$before" ] && [ "$before" != "$sum" ]; then
        echo "This build's $pack differs from the one first laid in $to. It is not laid again:"
        echo "unpacking it would replace the files of the same names, which you may have changed."
        echo "To lay it anyway (Vorn unpacks it at its next start): cp '$from/$pack' '$to/$pack'"
        echo "$pack $sum" >>"$laid" # said once
      fi
      continue
    fi
    _vorn_replace "$from/$pack" "$to/$pack" || return 1
    echo "$pack $sum" >>"$laid" || return 1
    changed+=("$pack")
  done

  if ((${#changed[@]})); then
    echo "Laid into the program folder $to: ${changed[*]}"
  fi
}

if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then
  set -euo pipefail
  if [ $# -ne 1 ]; then
    echo "usage: scripts/install-home.sh <built-program-folder>" >&2
    exit 2
  fi
  tree="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  home="$(vorn_home)"
  install_program "$(realpath -m -- "$1")" "$home" "$tree" >&2
  printf '%s\n' "$home"
fi
