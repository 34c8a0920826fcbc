#!/usr/bin/env bash
# Configures and builds into build/ (or $BRIVEX_BUILD_DIR). Extra arguments go
# to cmake's configure step (-DBRIVEX_DEBUG_INFO=ON brings back -g).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BRIVEX_BUILD_DIR:-$ROOT/build}"
JOBS="${BRIVEX_JOBS:-$(nproc)}"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIVEX_WERROR=ON -DBRIVEX_DEBUG_INFO=OFF "$@" >/dev/null
cmake --build "$BUILD" -j "$JOBS"
