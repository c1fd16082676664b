#!/usr/bin/env bash
# package.sh BUILD: the .deb that cpack makes holds the game where Debian wants it, and lintian finds no fault in it.
set -euo pipefail
command -v lintian >/dev/null || { echo "skipped: lintian is not installed" >&2; exit 77; }
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cpack --config "$1/CPackConfig.cmake" -B "$folder" >"$folder/cpack.log" 2>&1 || { cat "$folder/cpack.log"; exit 1; }
package=$(echo "$folder"/*.deb)

contents=$(dpkg-deb --contents "$package")
for file in usr/games/tolvenmark usr/share/tolvenmark/config/game.json usr/share/applications/tolvenmark.desktop \
  usr/share/man/man6/tolvenmark.6.gz usr/share/doc/tolvenmark/changelog.gz usr/share/doc/tolvenmark/copyright; do
  grep -q " \./$file$" <<<"$contents" || { echo "the package lacks /$file"; exit 1; }
done
lintian --fail-on error,warning "$package" 2> >(grep -v 'running with root privileges' >&2)
