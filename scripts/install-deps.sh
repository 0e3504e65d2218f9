#!/usr/bin/env bash
# Installs every Debian package the project builds, runs and tests with.
# Idempotent and quiet when everything is already there. Arguments name
# more packages (the web build's).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libbox2d-dev nlohmann-json3-dev libstb-dev libsqlite3-dev libcpp-httplib-dev zlib1g-dev
  librsvg2-bin fonts-dosis
  libgtest-dev libgmock-dev libbenchmark-dev libtweeny-dev
  xvfb xauth xdotool python3
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
