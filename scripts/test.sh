#!/usr/bin/env bash
# Installs what is missing, builds the program and runs the tests of the
# windows, video, tools and main road; then builds the test programs of the
# engine, foundation, image I/O, workflow, document, hostile-input core and
# main road under AddressSanitizer + UndefinedBehaviorSanitizer and runs them
# there. With BRIVEX_SKIP_SANITIZE=1 every test runs in the first tree instead.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${BRIVEX_JOBS:-$(nproc)}"

"$ROOT/scripts/install-deps.sh"

# Each test program is built and run in one tree only.
if [ "${BRIVEX_SKIP_SANITIZE:-0}" != "1" ]; then
  SKIP_STAGE_TESTS=ON
else
  SKIP_STAGE_TESTS=OFF
fi
# Benchmarks are not tests: they are left out here (DEVELOPERS.md, two-core budget).
BRIVEX_BUILD_DIR="$ROOT/build" "$ROOT/scripts/build.sh" -DBRIVEX_SKIP_SANITIZER_STAGE_TESTS=$SKIP_STAGE_TESTS \
  -DBRIVEX_BUILD_BENCH=OFF
"$ROOT/scripts/check-layers.sh" "$ROOT/build"
(cd "$ROOT/build" && ctest --output-on-failure -j "$JOBS" --timeout 900)
# The window test programs once more, each whole in one process and shuffled
# with fixed seeds: orders the shards never give.
BRIVEX_JOBS="$JOBS" "$ROOT/scripts/shuffled-window-tests.sh" "$ROOT/build"

if [ "${BRIVEX_SKIP_SANITIZE:-0}" != "1" ]; then
  echo "== engine, document and main-road tests under AddressSanitizer + UndefinedBehaviorSanitizer =="
  # The whole tree is configured (the road test needs the program), but only
  # the programs of the labels below and what they need are built; the
  # libraries only the road links come unchecked from the first tree.
  cmake -S "$ROOT" -B "$ROOT/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRIVEX_WERROR=ON \
    -DBRIVEX_SANITIZE=ON -DBRIVEX_ENGINE_ONLY=OFF -DBRIVEX_WITH_DOCUMENT=OFF -DBRIVEX_BUILD_BENCH=OFF \
    -DBRIVEX_ROAD_LIBRARIES_FROM="$ROOT/build" >/dev/null
  cmake --build "$ROOT/build-asan" -j "$JOBS" --target brivex_sanitizer_tests
  # Leaks are errors; tests/lsan.supp names only third-party libraries. The
  # test mains also set intercept_tls_get_addr=0 (see tests/common/test_main.cpp).
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0"
  export LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  (cd "$ROOT/build-asan" && ctest --output-on-failure -j "$JOBS" -L "engine|foundation|imageio|workflow|document|road" --timeout 1800)
  # The window programs built only here (the road runs shuffled in the first tree).
  BRIVEX_JOBS="$JOBS" "$ROOT/scripts/shuffled-window-tests.sh" "$ROOT/build-asan"
fi
