#!/usr/bin/env bash
# Installs every Debian package Hillhop needs to build, test and run.
# Idempotent: on a machine that has them all it only checks and exits quietly.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config git ca-certificates
  clang-14 libclang-rt-14-dev
  # window, graphics, text
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libpng-dev
  libgl-dev libegl-dev libgl1-mesa-dri libegl-mesa0 libgles-dev
  libharfbuzz-dev libfreetype-dev libfontconfig-dev fontconfig libfribidi-dev
  # audio
  libopenal-dev libvorbis-dev
  # physics, data
  libbox2d-dev nlohmann-json3-dev
  # art pipeline
  librsvg2-dev librsvg2-bin espeak-ng
  # tests and benchmarks
  libgtest-dev libgmock-dev googletest libbenchmark-dev xvfb xauth
  # fonts for all languages
  fonts-dejavu-core fonts-noto-core fonts-noto-cjk fonts-noto-ui-core fonts-comfortaa
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "install-deps: installing ${#missing[@]} packages: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
echo "install-deps: done"
