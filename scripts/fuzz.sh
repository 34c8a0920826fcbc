#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang (engine, document and window
# foundation under AddressSanitizer + UndefinedBehaviorSanitizer) into
# build-fuzz/ and runs each for SECONDS (default 60) in JOBS parallel
# processes (default 1), seeded from the hostile corpus. A find (crash,
# leak, timeout, out of memory, or an input slower than SLOW_SECONDS under
# the sanitizers) stops nothing: the run goes on to find the next one.
# At the end every find is replayed once to name its reason and where it
# happened, one input of each distinct reason is copied to
# tests/hostile/regressions/<reader>/ so the corpus replays it from then
# on, a list is printed, and the script exits 1.
#   scripts/fuzz.sh [-j JOBS] [SECONDS] [HARNESS...]
# fuzz_image takes the first byte of an input as the file's ending and kind
# of load (tests/hostile/make_corpus.py puts it in front of the image seeds
# and turns a found input back into a plain file with its ending);
# fuzz_metadata takes it as where its metadata goes (hostile_meta.py writes
# its seeds, and the harness itself turns a find into the picture it stands
# for, kept with the image regressions).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
FUZZ_JOBS=1
if [ "${1:-}" = "-j" ]; then
  FUZZ_JOBS="${2:?-j needs a number}"
  shift 2
fi
SECONDS_EACH="${1:-60}"
shift || true
BUILD="${BRIVEX_FUZZ_DIR:-$ROOT/build-fuzz}"
JOBS="${BRIVEX_JOBS:-$(nproc)}"
# An input slower than this under the sanitizers is a find; one that runs
# past TIMEOUT is stopped.
SLOW_SECONDS=10
TIMEOUT=30
# Memory per fuzz process: 2.5 GB, less when the jobs together would take
# more than 80 % of the machine.
mem_mb=$(awk '/^MemTotal:/ {print int($2 / 1024)}' /proc/meminfo)
RSS_MB=$(( mem_mb * 80 / 100 / FUZZ_JOBS ))
[ "$RSS_MB" -gt 2560 ] && RSS_MB=2560

BRIVEX_FUZZ=1 "$ROOT/scripts/install-deps.sh"

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only" -DBRIVEX_FUZZ=ON -DBRIVEX_SANITIZE=ON -DBRIVEX_ENGINE_ONLY=ON \
  -DBRIVEX_WITH_DOCUMENT=ON -DBRIVEX_BUILD_TESTS=OFF -DBRIVEX_BUILD_BENCH=OFF -DBRIVEX_PCH=OFF >/dev/null

# harness -> corpus folder of its reader
declare -A READER=([fuzz_image]=image [fuzz_metadata]=metadata [fuzz_preset]=preset [fuzz_project]=project [fuzz_mapfile]=mapfile
                   [fuzz_probe]=probe [fuzz_settings]=rawdata [fuzz_texturedb]=texturedb [fuzz_stencil]=stencil
                   [fuzz_colorlayer]=colorlayer [fuzz_operatorxml]=operatorxml)
HARNESSES=("$@")
if [ ${#HARNESSES[@]} -eq 0 ]; then
  HARNESSES=(fuzz_image fuzz_metadata fuzz_preset fuzz_project fuzz_mapfile fuzz_probe fuzz_settings fuzz_texturedb fuzz_stencil
             fuzz_colorlayer fuzz_operatorxml)
fi
for h in "${HARNESSES[@]}"; do
  [ -n "${READER[$h]:-}" ] || { echo "fuzz.sh: no harness $h" >&2; exit 2; }
  cmake --build "$BUILD" -j "$JOBS" --target "$h"
done

SEEDS="$BUILD/hostile"
PHOTO=/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg
python3 "$ROOT/tests/hostile/make_corpus.py" "$SEEDS" "$PHOTO"
python3 "$ROOT/tests/hostile/make_corpus.py" --image-seeds "$SEEDS/image" "$SEEDS/image_seeds" "$PHOTO"
python3 "$ROOT/tests/hostile/hostile_meta.py" --fuzz-seeds "$SEEDS/metadata_seeds"

export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1"
export LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen

# The first line of a replay's log that names the fault, with addresses,
# process ids and sizes of the moment taken out; then the first frame of
# the stack that is not the sanitizers', libFuzzer's or the C library's.
reason_of() {
  grep -m1 -E "^SUMMARY: |ERROR: libFuzzer: |runtime error: " "$1" |
    sed -E 's/^SUMMARY: //; s/==[0-9]+==//; s/0x[0-9a-f]+/0x?/g; s/ +$//' || true
}
where_of() {
  grep -E "^ *#[0-9]+ 0x[0-9a-f]+ " "$1" |
    grep -v -E "compiler-rt|libclang_rt|/fuzzer/Fuzzer| in fuzzer::|sysdeps|__asan::|__lsan|libc\.so|libstdc\+\+|__sanitizer|__asan|__interceptor|__ubsan| in (malloc|calloc|realloc|free|operator new|operator delete)" |
    head -1 | sed -E 's/^ *#[0-9]+ 0x[0-9a-f]+ +//; s/^in //; s/ \(BuildId: [0-9a-f]+\)//; s/^\(.*\/([^/]+)\)$/\1/' || true
}
# The first frame of this tree's code, when that is not the first frame.
ours_of() {
  grep -E "^ *#[0-9]+ 0x[0-9a-f]+ in .* $ROOT/" "$1" | grep -v "/fuzz/fuzz_" | head -1 |
    sed -E 's/^ *#[0-9]+ 0x[0-9a-f]+ in //; s/\(anonymous namespace\):://g; s|^([^(]*)\(.*\) [^ ]*/([^/ ]+)$|\1 \2|' || true
}

status=0
SUMMARY_LINES=()
for h in "${HARNESSES[@]}"; do
  reader="${READER[$h]}"
  work="$BUILD/runs/$h"
  rm -rf "$work"
  mkdir -p "$work/corpus" "$work/artifacts" "$work/replay" "$work/reports"
  # Seeds: the reader's corpus files (plain files only; folders and links
  # mean nothing as bytes).
  seeds="$SEEDS/$reader"
  [ "$reader" = mapfile ] && seeds="$SEEDS/project"
  [ "$reader" = image ] && seeds="$SEEDS/image_seeds"
  [ "$reader" = metadata ] && seeds="$SEEDS/metadata_seeds"
  if [ -d "$seeds" ]; then
    find "$seeds" -type f -exec cp --backup=numbered {} "$work/corpus/" \; 2>/dev/null || true
  fi
  count=$(find "$work/corpus" -type f | wc -l)
  # Every seed reaches the harness whole (the size-limit cases are only
  # what they are at their full length): the longest input is the largest
  # seed, at least 64 KiB.
  largest=$(find "$work/corpus" -type f -printf '%s\n' | sort -n | tail -1)
  max_len=$(( ${largest:-0} > 65536 ? ${largest:-0} : 65536 ))
  echo "== $h: ${SECONDS_EACH}s in $FUZZ_JOBS jobs of ${RSS_MB} MB, $count seeds from $seeds, inputs up to $max_len bytes"
  start=$(date +%s)
  set +e
  # Fork mode: each job is a child process, and a crash, timeout or
  # out-of-memory ends only its job. -len_control=0: mutations may reach
  # the longest input at once; with libFuzzer's default they start short
  # and grow slowly (a short run never left a few kilobytes).
  # The jobs' sanitizer reports go to files of their own: the fork mode
  # shows only a report's first line, and a find that does not come back on
  # replay (a leak seen once) keeps its stack there.
  (cd "$work" && ASAN_OPTIONS="$ASAN_OPTIONS:log_path=$work/reports/job" "$BUILD/fuzz/$h" -fork="$FUZZ_JOBS" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
     -max_total_time="$SECONDS_EACH" -rss_limit_mb="$RSS_MB" -max_len="$max_len" -len_control=0 \
     -timeout="$TIMEOUT" -report_slow_units="$SLOW_SECONDS" -print_final_stats=1 \
     -artifact_prefix="$work/artifacts/" corpus >"$work/log.txt" 2>&1)
  rc=$?
  set -e
  elapsed=$(( $(date +%s) - start ))
  # The fork mode's progress lines: "#RUNS: cov: ... corp: ... exec/s ...".
  runs=$(grep -o -E "^#[0-9]+:" "$work/log.txt" | tail -1 | tr -d '#:' || true)
  echo "   ran ${elapsed} s, ${runs:-?} executions, exit code $rc"
  SUMMARY_LINES+=("$h: ${elapsed} s, ${runs:-?} executions")

  declare -A seen=()
  finds=0
  for a in "$work"/artifacts/*; do
    [ -e "$a" ] || continue
    name="$(basename "$a")"
    finds=$((finds + 1))
    log="$work/replay/$name.txt"
    t0=$(date +%s.%N)
    set +e
    # The slow unwinder: FreeImage and its codecs keep no frame pointers.
    (cd "$work" && ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0" \
       "$BUILD/fuzz/$h" -timeout="$TIMEOUT" -rss_limit_mb="$RSS_MB" "$a" >"$log" 2>&1)
    replay_rc=$?
    set -e
    secs=$(awk -v a="$t0" -v b="$(date +%s.%N)" 'BEGIN {printf "%.1f", b - a}')
    reason="$(reason_of "$log")"
    where="$(where_of "$log")"
    ours="$(ours_of "$log")"
    case "$where" in *"${ours%% *}"*) ;; *) [ -n "$ours" ] && where="$where, from $ours" ;; esac
    if [ $replay_rc -eq 0 ]; then
      case "$name" in
        slow-unit-*) reason="slow input: ${secs} s on replay" ;;
        *) reason="${name%%-*} that did not come back on replay (${secs} s)" ;;
      esac
    fi
    ending=""
    [ "$reader" = image ] && ending=" [$(python3 "$ROOT/tests/hostile/make_corpus.py" --image-kind "$a")]"
    # Sizes and counts differ between inputs of one fault.
    key="$(echo "$reason | $where" | sed -E 's/[0-9]+/N/g')"
    line="   $name$ending: ${reason:-?}${where:+ at $where}"
    if [ -n "${seen[$key]:-}" ]; then
      echo "$line (as ${seen[$key]})"
      continue
    fi
    seen[$key]="$name"
    if [ "$reader" = metadata ]; then
      # Kept as the picture it stands for, which the image corpus replays.
      mkdir -p "$ROOT/tests/hostile/regressions/image"
      BRIVEX_FUZZ_PLAIN="$ROOT/tests/hostile/regressions/image/$h-$name" "$BUILD/fuzz/$h" "$a" >/dev/null 2>&1 || true
      echo "$line -> tests/hostile/regressions/image/"
      continue
    fi
    mkdir -p "$ROOT/tests/hostile/regressions/$reader"
    if [ "$reader" = image ]; then
      python3 "$ROOT/tests/hostile/make_corpus.py" --plain-image "$a" \
        "$ROOT/tests/hostile/regressions/$reader/$h-$name" >/dev/null
    else
      cp "$a" "$ROOT/tests/hostile/regressions/$reader/$h-$name"
    fi
    echo "$line -> tests/hostile/regressions/$reader/"
  done
  unset seen
  reports=$(find "$work/reports" -type f | wc -l)
  [ "$reports" -ne 0 ] && echo "   sanitizer reports of the jobs ($reports): $work/reports/"
  SUMMARY_LINES[-1]+=", $finds finds"
  if [ $finds -ne 0 ]; then
    status=1
    echo "   replay logs: $work/replay/"
  elif [ $rc -ne 0 ]; then
    status=1
    tail -40 "$work/log.txt"
  fi
done
echo "== summary"
printf '   %s\n' "${SUMMARY_LINES[@]}"
exit $status
