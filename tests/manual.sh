#!/usr/bin/env bash
# manual.sh TOLVENMARK PAGE: the manual page reads without a warning, and names the options of --help, no others.
set -euo pipefail
page=$(MANWIDTH=80 man --warnings -l "$2" 2>&1 | col -b)
if grep -q 'warning' <<<"$page"; then
  echo "$page"
  exit 1
fi
section() { sed -n "/^$1\$/,/^[A-Z]/p" <<<"$page"; }
listed=$(section OPTIONS | sed -n 's/^       \(-.*\)/\1/p' | sort)
offered=$("$1" --help | sed -n '/^Options:/,$s/^  \(-[^ ]*\( [A-Z]\+\)\?\) .*/\1/p' | sed 's/,/, /' | sort)
if [[ $listed != "$offered" ]]; then
  printf 'The manual lists these options:\n%s\nand --help these:\n%s\n' "$listed" "$offered"
  exit 1
fi
for option in $(grep -o -- '--[a-z-]*' <<<"$offered"); do
  section SYNOPSIS | grep -q -- "$option" || { echo "the synopsis lacks $option"; exit 1; }
done
