#!/usr/bin/env bash
# Remakes the golden files of the session tests: every tests/sessions/NAME.script
# is run through galilean-headless with the sessions' own configuration
# (tests/sessions/config) and the options its "# options:" line names, and each
# picture or text file it writes that the tests compare with (a file of the same
# name in tests/sessions, or docs/screenshot.png for the screenshot) replaces the
# committed one. Look at every changed picture before committing it.
#   bash scripts/remake-goldens.sh [GALILEAN_HEADLESS]   (default: build/tools/headless/galilean-headless)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/tools/headless/galilean-headless}
[ -x "$program" ] || { echo "remake-goldens: no program at $program: build it first (cmake --build --preset relwithdebinfo)" >&2; exit 2; }
program=$(realpath "$program")
sessions=$(realpath tests/sessions)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
changed=0
for script in "$sessions"/*.script; do
  name=$(basename "$script" .script)
  options=$(sed -n 's/^# options: *//p' "$script" | head -n 1)
  mkdir "$work/$name"
  # shellcheck disable=SC2086  # the options are words
  (cd "$work/$name" && "$program" $options --dir "$sessions/config" "$script" >/dev/null)
  for made in "$work/$name"/*; do
    file=$(basename "$made")
    case "$file" in *.png | *.rows) ;; *) continue ;; esac
    target="$sessions/$file"
    [ "$name" = screenshot ] && [ "$file" = screenshot.png ] && target=docs/screenshot.png
    [ -e "$target" ] || continue
    if ! cmp -s "$made" "$target"; then
      cp "$made" "$target"
      echo "remade $target"
      changed=$((changed + 1))
    fi
  done
done
echo "remake-goldens: $changed files changed"
