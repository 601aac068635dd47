#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the fixture tools need.
# Safe to run again: apt-get skips what is already installed.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libqt6opengl6-dev libqscintilla2-qt6-dev
  libsdl2-dev libepoxy-dev libgl1-mesa-dri libegl-mesa0 xvfb xauth
  libopenal-dev libsndfile1-dev libopenmpt-dev
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev
  libzip-dev zipcmp zipmerge zlib1g-dev libpng-dev libjpeg62-turbo-dev libgif-dev libstb-dev
  libfreetype-dev libfontconfig-dev fonts-dejavu-core
  # fixture and interoperability tools used by the tests and benchmarks
  ffmpeg sox zip unzip p7zip-full
  # the fuzz build (tools/fuzz.sh): clang with libFuzzer and the sanitizer runtimes
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && { echo "install-deps: all packages present"; exit 0; }

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
