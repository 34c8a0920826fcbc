#!/usr/bin/env bash
# Installs what is missing, builds and starts the program with the given
# arguments (a file to open).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/install-deps.sh"
BRIVEX_BUILD_DIR="$ROOT/build" "$ROOT/scripts/build.sh"
exec "$ROOT/build/bin/brivex-kavo" "$@"
