#!/usr/bin/env bash
# Installs every Debian package the build, the program and the tests need.
# Packages already present are skipped, so a second run is quick and offline.
set -euo pipefail

PACKAGES=(
  build-essential g++ cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev-tools qt6-l10n-tools
  libqt6opengl6-dev libgl-dev
  libfreeimage-dev exiv2
  libraw-dev
  ffmpeg
  ocl-icd-opencl-dev ocl-icd-libopencl1 opencl-c-headers opencl-clhpp-headers pocl-opencl-icd clinfo
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils
  fonts-dejavu-core
  # The tests' other font sets (cmake/FontSets.cmake).
  fonts-noto-core fonts-liberation2 fonts-urw-base35
  mate-backgrounds python-matplotlib-data
  libtiff-tools libtiff-dev
  libjpeg-turbo-progs webp
  zlib1g-dev
  shared-mime-info desktop-file-utils
  poppler-utils
  qt6-translations-l10n
  valgrind
)

# scripts/fuzz.sh builds with clang and its fuzzer runtime; the image
# fuzzer's seeds are written by ImageMagick (its OpenEXR writer is among
# the extra codecs) and the JPEG-XR encoder.
if [ "${BRIVEX_FUZZ:-0}" = "1" ]; then
  PACKAGES+=(clang libclang-rt-14-dev imagemagick libmagickcore-6.q16-6-extra libjxr-tools)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
