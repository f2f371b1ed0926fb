#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the benchmarks need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libicu-dev libsimdjson-dev rapidjson-dev liburiparser-dev
  libcurl4-openssl-dev libsqlite3-dev
  libfreetype-dev libharfbuzz-dev libcairo2-dev libjpeg-dev libwebp-dev
  fonts-noto-core fonts-noto-extra fonts-dejavu-core
  libsecret-1-dev dbus gnome-keyring libcpp-httplib-dev
  clang-16 lld-16 libfuzzer-16-dev libclang-rt-16-dev
  nlohmann-json3-dev libplist-dev
  libglpk-dev libgmp-dev
  binutils python3
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "bootstrap: all packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
echo "bootstrap: installing ${missing[*]}"
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
