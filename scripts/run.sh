#!/usr/bin/env bash
# Installs what is missing, builds and starts the program.
#   scripts/run.sh              starts the program
#   scripts/run.sh IMAGE [ZOOM] enlarges IMAGE by ZOOM (default 2) with the
#                               super-resolution engine and writes
#                               IMAGE_xZOOM.tif beside it (a 16-bit TIFF)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/install-deps.sh"
BRIVEX_BUILD_DIR="$ROOT/build" "$ROOT/scripts/build.sh"

if [ $# -ge 1 ] && [ -f "$1" ]; then
  in="$1"
  zoom="${2:-2}"
  out="${in%.*}_x${zoom}.tif"
  "$ROOT/build/bin/sr_zoom" "$in" "$out" --zoom "$zoom"
  echo "written: $out"
  exit 0
fi
exec "$ROOT/build/bin/brivex-kavo" "$@"
