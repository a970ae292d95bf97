#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and run, when missing.
set -euo pipefail

packages=(
  cmake g++ pkg-config make lld python3
  libsdl2-dev libcairo2-dev libpango1.0-dev libpng-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev
  xvfb x11-utils imagemagick xdotool
  fonts-ebgaramond fonts-dancingscript fonts-dejavu-core
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
