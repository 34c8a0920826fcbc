#!/usr/bin/env bash
# Installs the Debian packages only the benchmarks use: perf for profiling,
# OpenCV's imgproc as the resampling peer of bench_superres_zoom and vips as
# the whole-process peer of bench_sr_zoom_process. The program and its tests
# never need them; the benchmarks build and run without them (no peer ratio).
set -euo pipefail

PACKAGES=(linux-perf libopencv-imgproc-dev libvips-tools)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-bench-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
