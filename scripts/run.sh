#!/usr/bin/env bash
# Installs what is missing, builds and starts the program.
#   scripts/run.sh              starts the program
#   scripts/run.sh FILE         starts the program with FILE open
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/install-deps.sh"
BRIVEX_BUILD_DIR="$ROOT/build" "$ROOT/scripts/build.sh"

exec "$ROOT/build/bin/brivex-kavo" "$@"
