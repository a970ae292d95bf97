#!/usr/bin/env bash
# Installs the Debian packages that are missing for what is asked: `play` (the default), what the
# game needs to build and run; `test`, that and what the tests, benchmarks and fuzz runs need.
set -euo pipefail

game_packages=(
  cmake g++ pkg-config make
  libsdl2-dev libcairo2-dev libpango1.0-dev libpng-dev
  fonts-ebgaramond fonts-dancingscript fonts-dejavu-core
)
test_packages=(
  python3
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev
  xvfb xauth x11-utils imagemagick xdotool procps
)

case ${1:-play} in
  play) packages=("${game_packages[@]}") ;;
  test) packages=("${game_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: $0 [play|test]" >&2
    exit 2
    ;;
esac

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
