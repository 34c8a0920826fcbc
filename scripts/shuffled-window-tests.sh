#!/usr/bin/env bash
# Runs every window test program of a build tree once more, each whole in one
# process, its tests in a shuffled order with a fixed seed. ctest runs a
# program as shards whose tests always come in the same order; a test that
# fails only after some other one (the mouse, a global, a window left behind)
# shows up here. The list comes from the build tree
# (<build>/tests/window_test_programs.txt, written by tests/CMakeLists.txt).
#
# Usage: scripts/shuffled-window-tests.sh BUILD_DIR
#   BRIVEX_SHUFFLE_SEEDS  seeds, each a whole pass (default: 7)
#   BRIVEX_JOBS           programs at a time (default: all cores)
#   BRIVEX_FONT_SET       the build's font set the programs draw in (default:
#                         dejavu; the test mains pin it, tests/common/test_util.h)
# Prints a line per program and seed, the failures at the end; exits 1 on any
# failure. Each run's whole output is kept in BUILD_DIR/shuffled/.
set -uo pipefail
BUILD="$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)"
LIST="$BUILD/tests/window_test_programs.txt"
SEEDS="${BRIVEX_SHUFFLE_SEEDS:-7}"
JOBS="${BRIVEX_JOBS:-$(nproc)}"
OUT="$BUILD/shuffled"
[ -f "$LIST" ] || { echo "no $LIST: configure the tree first" >&2; exit 1; }
rm -rf "$OUT"
mkdir -p "$OUT"

# One run: program and seed; writes its log and a status line.
run_one() {
  local prog="$1" seed="$2" out="$3"
  local name log start rc secs cpu tests TIMEFORMAT='%U %S'
  name="$(basename "$prog")"
  log="$out/$name.seed$seed.log"
  start=$(date +%s)
  if [ ! -x "$prog" ]; then
    echo "program not built: $prog" >"$log"
    rc=127
    cpu="0 0"
  else
    # CPU seconds beside the wall time: on a busy machine the wall time says little.
    { time QT_QPA_PLATFORM=offscreen timeout 1800 "$prog" --gtest_shuffle --gtest_random_seed="$seed" \
        >"$log" 2>&1; } 2>"$log.cpu"
    rc=$?
    cpu=$(tail -n 1 "$log.cpu")
    rm -f "$log.cpu"
  fi
  secs=$(($(date +%s) - start))
  cpu=$(awk '{printf "%d", $1 + $2 + 0.5}' <<<"$cpu")
  tests=$(grep -m1 -oE '[0-9]+ tests? from [0-9]+ test suites? ran' "$log" | cut -d' ' -f1)
  if [ "$rc" = 0 ]; then
    printf 'ok    %-32s seed %-4s %5s tests %5ss wall %5ss cpu\n' "$name" "$seed" "${tests:-?}" "$secs" "$cpu"
  else
    printf 'FAIL  %-32s seed %-4s %5s tests %5ss wall %5ss cpu  exit %s\n' "$name" "$seed" "${tests:-?}" "$secs" \
      "$cpu" "$rc"
    echo "$prog $seed $log" >>"$out/failed"
  fi
}
export -f run_one

# The largest programs (most tests) first, so that no long one starts last.
PROGRAMS="$(grep -v '^$' "$LIST" | while read -r prog; do
  echo "$(stat -c %s "$prog" 2>/dev/null || echo 0) $prog"
done | sort -rn | cut -d' ' -f2-)"
start=$(date +%s)
for seed in $SEEDS; do
  while read -r prog; do printf '%s\0%s\0' "$prog" "$seed"; done <<<"$PROGRAMS"
done | xargs -0 -n 2 -P "$JOBS" bash -c 'run_one "$2" "$3" "$1"' _ "$OUT"
echo "shuffled pass: $(($(date +%s) - start)) s"
runs=$(( $(grep -c . <<<"$PROGRAMS") * $(wc -w <<<"$SEEDS") ))
failed=$( [ -f "$OUT/failed" ] && wc -l <"$OUT/failed" || echo 0 )
echo "shuffled: $((runs - failed)) passed, $failed failed"

[ -f "$OUT/failed" ] || exit 0
echo
echo "== failed in a shuffled order =="
while read -r prog seed log; do
  echo "-- $(basename "$prog") seed $seed (rerun: $prog --gtest_shuffle --gtest_random_seed=$seed)"
  # The failed tests, the program's summary of failed assertions, or the
  # end of the output if it ended some other way (a crash, a timeout, an
  # untranslated text).
  if grep -q '^\[  FAILED  \] .*ms)$' "$log"; then
    grep '^\[  FAILED  \] .*ms)$' "$log" | sed 's/^/   /'
    sed -n '/^Failed assertions/,$p' "$log" | head -40 | sed 's/^/   /'
  elif grep -qE '^==[0-9]+==ERROR: |runtime error: ' "$log"; then
    # A sanitizer's report: the test it stopped in and the report's head
    # (its end is only the legend of shadow bytes).
    awk '/^==[0-9]+==ERROR: |runtime error: /{exit} /^\[ RUN      \]/{run=$0} END{if (run) print "   " run}' "$log"
    sed -n -E '/^==[0-9]+==ERROR: |runtime error: /,$p' "$log" | head -n 60 | sed 's/^/   /'
  else
    tail -n 20 "$log" | sed 's/^/   /'
  fi
done <"$OUT/failed"
exit 1
