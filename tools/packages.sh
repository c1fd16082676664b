#!/usr/bin/env bash
# Installs the Debian packages that are missing: those to build and play, and with "test" also those to run the checks.
set -euo pipefail

packages=(
  clang-19 libstdc++-12-dev cmake ninja-build ccache mold pkg-config
  libsdl2-dev libsdl2-image-dev libgles-dev libgles2 libegl1 libegl-mesa0 libgl1-mesa-dri libstb-dev libimgui-dev
  libfreetype-dev fonts-league-spartan libbox2d-dev libopenal-dev libasound2-dev libsqlite3-dev nettle-dev libcurl4-openssl-dev
  nlohmann-json3-dev libboost1.81-dev libglm-dev libfmt-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev
  sox abcmidi fluidsynth fluidr3mono-gm-soundfont
)
# The package's test makes a .deb and checks it and its manual page; the content fuzz mutates files with Python.
[[ ${1-} != test ]] || packages+=(clang-format-19 libclang-rt-19-dev llvm-19 dpkg-dev file lintian man-db python3)

if ! command -v dpkg-query >/dev/null; then
  echo "This is not a Debian system. Make sure that you have the equivalents of: ${packages[*]}" >&2
  exit 0
fi

missing=()
for package in "${packages[@]}"; do
  [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

as_root=()
if ((EUID != 0)); then
  if ! command -v sudo >/dev/null; then
    echo "Some packages are missing, and there is no sudo to install them. As root, run:" >&2
    echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
