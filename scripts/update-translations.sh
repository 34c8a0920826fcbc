#!/usr/bin/env bash
# Brings translations/*.ts in step with the keys of the sources and data files:
# new keys are added unfinished, keys no longer used are dropped. Lists the
# keys that still need a translation.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
exec python3 "$ROOT/tools/translation_keys.py" --update
