#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang (engine, document and window
# foundation under AddressSanitizer + UndefinedBehaviorSanitizer) into
# build-fuzz/ and runs each for SECONDS (default 60), seeded from the
# hostile corpus. A crashing input is copied to
# tests/hostile/regressions/<reader>/ so the corpus replays it from then on.
# An input that is only slow (libFuzzer's "slow-unit-" files: over 10 s,
# under the sanitizers, but within the timeout) is listed apart and fails
# nothing. fuzz_image takes the first byte of an input as the file's
# ending (tests/hostile/make_corpus.py puts it in front of the image seeds
# and turns a found input back into a plain file with its ending).
#   scripts/fuzz.sh [SECONDS] [HARNESS...]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SECONDS_EACH="${1:-60}"
shift || true
BUILD="${BRIVEX_FUZZ_DIR:-$ROOT/build-fuzz}"
JOBS="${BRIVEX_JOBS:-$(nproc)}"

BRIVEX_FUZZ=1 "$ROOT/scripts/install-deps.sh"

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only" -DBRIVEX_FUZZ=ON -DBRIVEX_SANITIZE=ON -DBRIVEX_ENGINE_ONLY=ON \
  -DBRIVEX_WITH_DOCUMENT=ON -DBRIVEX_BUILD_TESTS=OFF -DBRIVEX_BUILD_BENCH=OFF -DBRIVEX_PCH=OFF >/dev/null

# harness -> corpus folder of its reader
declare -A READER=([fuzz_image]=image [fuzz_preset]=preset [fuzz_project]=project [fuzz_mapfile]=mapfile
                   [fuzz_probe]=probe [fuzz_settings]=rawdata [fuzz_texturedb]=texturedb [fuzz_stencil]=stencil
                   [fuzz_colorlayer]=colorlayer [fuzz_operatorxml]=operatorxml)
HARNESSES=("$@")
if [ ${#HARNESSES[@]} -eq 0 ]; then
  HARNESSES=(fuzz_image fuzz_preset fuzz_project fuzz_mapfile fuzz_probe fuzz_settings fuzz_texturedb fuzz_stencil
             fuzz_colorlayer fuzz_operatorxml)
fi
for h in "${HARNESSES[@]}"; do cmake --build "$BUILD" -j "$JOBS" --target "$h"; done

SEEDS="$BUILD/hostile"
python3 "$ROOT/tests/hostile/make_corpus.py" "$SEEDS" /usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg
python3 "$ROOT/tests/hostile/make_corpus.py" --image-seeds "$SEEDS/image" "$SEEDS/image_seeds"

export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1"
export LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
status=0
for h in "${HARNESSES[@]}"; do
  reader="${READER[$h]}"
  work="$BUILD/runs/$h"
  rm -rf "$work"
  mkdir -p "$work/corpus" "$work/artifacts"
  # Seeds: the reader's corpus files (plain files only; folders and links
  # mean nothing as bytes).
  seeds="$SEEDS/$reader"
  [ "$reader" = mapfile ] && seeds="$SEEDS/project"
  [ "$reader" = image ] && seeds="$SEEDS/image_seeds"
  if [ -d "$seeds" ]; then
    find "$seeds" -type f -exec cp --backup=numbered {} "$work/corpus/" \; 2>/dev/null || true
  fi
  count=$(find "$work/corpus" -type f | wc -l)
  # Every seed reaches the harness whole (the size-limit cases are only
  # what they are at their full length): the longest input is the largest
  # seed, at least 64 KiB.
  largest=$(find "$work/corpus" -type f -printf '%s\n' | sort -n | tail -1)
  max_len=$(( ${largest:-0} > 65536 ? ${largest:-0} : 65536 ))
  echo "== $h: ${SECONDS_EACH}s, $count seeds from $seeds, inputs up to $max_len bytes"
  set +e
  # -len_control=0: mutations may reach the longest input at once; with
  # libFuzzer's default they start short and grow slowly (a short run never
  # left a few kilobytes).
  (cd "$work" && "$BUILD/fuzz/$h" -max_total_time="$SECONDS_EACH" -rss_limit_mb=4096 -max_len="$max_len" \
     -len_control=0 -timeout=20 -print_final_stats=1 -artifact_prefix="$work/artifacts/" corpus >"$work/log.txt" 2>&1)
  rc=$?
  set -e
  grep -E "INITED|stat::number_of_executed_units|stat::slowest_unit_time_sec|Done [0-9]+ runs" "$work/log.txt" | tail -4 || true
  limit=$(grep -o "lim: [0-9]*" "$work/log.txt" | awk '{print $2}' | sort -n | tail -1 || true)
  longest=$(grep -o " L: [0-9]*" "$work/log.txt" | awk '{print $2}' | sort -n | tail -1 || true)
  echo "   length limit of the mutations: ${limit:-?} bytes, longest new input: ${longest:-?} bytes"
  found=0
  for a in "$work"/artifacts/*; do
    [ -e "$a" ] || continue
    case "$(basename "$a")" in
      slow-unit-*)
        secs=$(grep -m1 -o "Slowest unit: [0-9]* s" "$work/log.txt" | grep -o "[0-9]*" || true)
        echo "   $h: slow input (${secs:-?} s, not a crash): $a"
        continue ;;
    esac
    found=1
    mkdir -p "$ROOT/tests/hostile/regressions/$reader"
    if [ "$reader" = image ]; then
      python3 "$ROOT/tests/hostile/make_corpus.py" --plain-image "$a" \
        "$ROOT/tests/hostile/regressions/$reader/$h-$(basename "$a")" >/dev/null
    else
      cp "$a" "$ROOT/tests/hostile/regressions/$reader/$h-$(basename "$a")"
    fi
    echo "   $h found $(basename "$a"): added to tests/hostile/regressions/$reader/"
  done
  if [ $rc -ne 0 ] || [ $found -ne 0 ]; then
    status=1
    tail -40 "$work/log.txt"
  fi
done
exit $status
