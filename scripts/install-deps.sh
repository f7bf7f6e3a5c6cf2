#!/usr/bin/env bash
# Installs every Debian package the build, the game and the tests need. Safe to run again.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  libbullet-dev nlohmann-json3-dev libcurl4-openssl-dev libsqlite3-dev libsodium-dev
  fonts-nanum fonts-dejavu-core
  googletest libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  xvfb xauth python3
  xdotool imagemagick
  desktop-file-utils appstream dpkg-dev
  ccache clang libclang-rt-14-dev
)
# Node.js (with npm) only when the machine has none: some images ship their own build of it.
command -v npm >/dev/null || packages+=(nodejs npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The REST integration tests run a local realtime-database server from npm, and the rules test
# its rules simulator (targaryen), pinned by the lock file.
here="$(cd "$(dirname "$0")/.." && pwd)"
if [ -f "$here/tests/online/server/package-lock.json" ] && command -v npm >/dev/null; then
  if [ ! -d "$here/tests/online/server/node_modules" ]; then
    (cd "$here/tests/online/server" && npm ci --no-audit --no-fund --loglevel=error)
  fi
fi
