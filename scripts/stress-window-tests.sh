#!/usr/bin/env bash
# Runs the window test programs of a build tree on a busy machine: each
# program whole, several copies of it at once, for a few rounds, beside busy
# loops that are scheduled as another user's programs are (each in a session
# of its own, so each is a scheduling group of its own and weighs as much as
# all the tests together). A test that waits for a time rather than for the
# state it needs fails here; a failure is a fault in the test or the program,
# never something to run again. Not part of CI: it takes long and loads the
# whole machine.
#
# Each copy gets its own HOME, TMPDIR and XDG_RUNTIME_DIR (fresh folders), so
# copies share no settings, no instance channel and no temporary files. What a
# copy leaves in its TMPDIR, and any process of it still running when it ends,
# counts as a failure of its own kind.
#
# Usage: scripts/stress-window-tests.sh BUILD_DIR
#   BRIVEX_STRESS_COPIES   copies of a program at once (default: 6)
#   BRIVEX_STRESS_ROUNDS   rounds over the programs (default: 2)
#   BRIVEX_STRESS_LOOPS    busy loops per core (default: 2)
#   BRIVEX_STRESS_FILTER   extended regular expression; only programs whose
#                          name matches run (default: all)
#   BRIVEX_STRESS_TIMEOUT  seconds a copy may run before it is stopped
#                          (default: 7200)
#   BRIVEX_STRESS_TESTS    a GoogleTest filter: only these tests of each
#                          program run (default: all), e.g. one suspect test
#                          in many copies
#   BRIVEX_FONT_SET        the build's font set the programs draw in (default:
#                          dejavu; the test mains pin it, tests/common/test_util.h)
# The list of programs comes from BUILD_DIR/tests/window_test_programs.txt
# (written by tests/CMakeLists.txt). Prints a line per program and round, then
# a summary per program and every failed copy with its first failed test and
# assertion; exits 1 on any failure or leftover. Logs stay in BUILD_DIR/stress/
# (a run replaces those of the programs it runs).
set -uo pipefail
BUILD="$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)"
LIST="$BUILD/tests/window_test_programs.txt"
COPIES="${BRIVEX_STRESS_COPIES:-6}"
ROUNDS="${BRIVEX_STRESS_ROUNDS:-2}"
LOOPS_PER_CORE="${BRIVEX_STRESS_LOOPS:-2}"
FILTER="${BRIVEX_STRESS_FILTER:-}"
TIMEOUT="${BRIVEX_STRESS_TIMEOUT:-7200}"
TESTS="${BRIVEX_STRESS_TESTS:-*}"
OUT="$BUILD/stress"
SRC="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
[ -f "$LIST" ] || { echo "no $LIST: configure the tree first" >&2; exit 1; }
for n in "$COPIES" "$ROUNDS" "$LOOPS_PER_CORE" "$TIMEOUT"; do
  [[ "$n" =~ ^[0-9]+$ ]] || { echo "not a number: $n" >&2; exit 2; }
done

PROGRAMS="$(grep -v '^$' "$LIST" | while read -r prog; do
  name="$(basename "$prog")"
  if [ -z "$FILTER" ] || grep -qE -- "$FILTER" <<<"$name"; then echo "$prog"; fi
done)"
[ -n "$PROGRAMS" ] || { echo "no window test program matches '$FILTER'" >&2; exit 2; }
# A run replaces the logs of the programs it runs and keeps the others'.
while read -r prog; do rm -rf "${OUT:?}/$(basename "$prog")"; done <<<"$PROGRAMS"
LOOPDIR="$OUT/loops.$$"
mkdir -p "$LOOPDIR"

# Busy loops and running copies are ended however the script ends. A copy's
# processes, also those its tests started, carry its mark in their
# environment.
stop_all() {
  local f pid p
  for p in $(grep -lsz "^BRIVEX_STRESS_COPY=$$\." /proc/[0-9]*/environ); do
    p=${p#/proc/}
    kill -KILL "${p%/environ}" 2>/dev/null
  done
  for f in "$LOOPDIR"/*.pid; do
    [ -f "$f" ] || continue
    pid=$(cat "$f")
    # The loop leads its own session and process group.
    kill -KILL -- "-$pid" 2>/dev/null || kill -KILL "$pid" 2>/dev/null
    rm -f "$f"
  done
  rmdir "$LOOPDIR" 2>/dev/null
  # The folders of copies that were stopped.
  for f in "$OUT"/*/r*.c*/env.$$; do
    [ -f "$f" ] || continue
    rm -rf "$(cat "$f")" "$f"
  done
}
trap stop_all EXIT
trap 'echo "stopped" >&2; exit 130' INT
trap 'echo "stopped" >&2; exit 143' TERM

if [ "$(cat /proc/sys/kernel/sched_autogroup_enabled 2>/dev/null)" != 1 ]; then
  echo "note: the kernel groups no sessions (sched_autogroup_enabled is not 1): the loops weigh as plain processes"
fi
LOOPS=$(($(nproc) * LOOPS_PER_CORE))
for ((i = 0; i < LOOPS; ++i)); do
  # A session of its own: the scheduler weighs it as one more user's program.
  setsid bash -c 'echo $$ >"$0"; while :; do :; done' "$LOOPDIR/$i.pid" </dev/null >/dev/null 2>&1 &
  disown
done
for ((i = 0; i < LOOPS; ++i)); do
  until [ -s "$LOOPDIR/$i.pid" ]; do sleep 0.1; done
done
echo "$LOOPS busy loops ($LOOPS_PER_CORE a core, each in a session of its own); $COPIES copies a program," \
  "$ROUNDS round(s); tests $TESTS; load $(cut -d' ' -f1-3 /proc/loadavg);" \
  "$(awk '/^MemAvailable:/ {printf "%d", $2 / 1024}' /proc/meminfo) MB free"

# The first failed test of a copy's log and its assertion (a few lines), or
# what ended the run when no assertion failed.
first_failure() {
  local log="$1" rc="$2" run
  run=$(awk '/^\[ RUN      \]/{t=$4} /^\[       OK \]|^\[  FAILED  \]|^\[  SKIPPED \]/{t=""} END{print t}' "$log")
  if grep -q '^Failed assertions' "$log"; then
    # tests/common/test_util.cpp repeats each failed assertion at the end.
    sed -n '/^Failed assertions/,$p' "$log" | sed -n '2,$p' |
      awk 'NR == 1 {print; next} /^    / && n < 3 {print; ++n; next} {exit}' |
      sed -e "s#\.\./##g" -e "s#$SRC/##g"
  elif [ "$rc" = 124 ] || [ "$rc" = 137 ]; then
    echo "stopped after ${TIMEOUT}s${run:+, in $run}"
  elif [ "$rc" -gt 128 ]; then
    echo "signal $((rc - 128))${run:+ in $run}"
    grep -m3 -E '^==[0-9]+==ERROR|Segmentation|Aborted|terminate called|ASSERT|Fatal' "$log" | sed 's/^/    /'
  else
    echo "exit $rc${run:+ in $run}"
    tail -n 4 "$log" | sed 's/^/    /'
  fi
}

# One copy: program, round and copy number; writes its log, its leftovers
# and one result line into its folder.
run_copy() {
  local prog="$1" round="$2" copy="$3"
  local name dir log tag start rc secs cpu tests p env
  name="$(basename "$prog")"
  dir="$OUT/$name/r$round.c$copy"
  log="$dir/log"
  mkdir -p "$dir"
  # The copy's folders lie in the system's temporary folder as a user's do: a
  # local socket's path (the instance channel) holds at most 107 bytes.
  env=$(mktemp -d "${TMPDIR:-/tmp}/bxs.XXXXXX")
  echo "$env" >"$dir/env.$$"
  mkdir -p "$env/home" "$env/tmp" "$env/run"
  chmod 700 "$env/run"
  tag="$$.$name.$round.$copy"
  start=$(date +%s)
  if [ ! -x "$prog" ]; then
    echo "program not built: $prog" >"$log"
    rc=127
    cpu="0 0"
  else
    env HOME="$env/home" TMPDIR="$env/tmp" XDG_RUNTIME_DIR="$env/run" QT_QPA_PLATFORM=offscreen \
      BRIVEX_STRESS_COPY="$tag" timeout -k 30 "$TIMEOUT" "$prog" --gtest_filter="$TESTS" </dev/null >"$log" 2>&1 &
    wait $!
    rc=$?
    # CPU seconds of the copy beside its wall time: the children's line of
    # `times`, which has to run in this shell and not in a pipe's subshell.
    times >"$dir/times"
    cpu=$(tail -n 1 "$dir/times" | sed -E 's/([0-9]+)m([0-9.]+)s/\1 \2/g' | awk '{print $1 * 60 + $2, $3 * 60 + $4}')
    rm -f "$dir/times"
  fi
  secs=$(($(date +%s) - start))
  cpu=$(awk '{printf "%d", $1 + $2 + 0.5}' <<<"$cpu")
  # Processes the copy started and left running (they carry its mark).
  : >"$dir/procs"
  for p in $(grep -lsxzF "BRIVEX_STRESS_COPY=$tag" /proc/[0-9]*/environ); do
    p=${p#/proc/}
    p=${p%/environ}
    echo "$p $(tr '\0' ' ' <"/proc/$p/cmdline" 2>/dev/null | cut -c1-160)" >>"$dir/procs"
    kill -KILL "$p" 2>/dev/null
  done
  # Files and folders left in its TMPDIR, by name with the random part as *.
  find "$env/tmp" -mindepth 1 -maxdepth 1 -printf '%f\n' 2>/dev/null |
    sed -E 's/-[A-Za-z0-9]{6}$/-*/' | sort | uniq -c | awk '{print $2 " x" $1}' >"$dir/leftovers"
  # A clean copy's folders go; those of a copy that failed or left something
  # are kept beside its log.
  if [ "$rc" = 0 ] && [ ! -s "$dir/leftovers" ] && [ ! -s "$dir/procs" ]; then
    rm -rf "$env"
  else
    mv "$env" "$dir/folders" 2>/dev/null || rm -rf "$env"
  fi
  rm -f "$dir/env.$$"
  tests=$(grep -m1 -oE '[0-9]+ tests? from [0-9]+ test suites? ran' "$log" | cut -d' ' -f1)
  {
    echo "rc=$rc secs=$secs cpu=$cpu tests=${tests:-?}"
    [ "$rc" = 0 ] || first_failure "$log" "$rc"
  } >"$dir/result"
}

fails=0
leftover_copies=0
start_all=$(date +%s)
for ((round = 1; round <= ROUNDS; ++round)); do
  while read -r prog; do
    name="$(basename "$prog")"
    t0=$(date +%s)
    pids=()
    for ((copy = 1; copy <= COPIES; ++copy)); do
      run_copy "$prog" "$round" "$copy" &
      pids+=($!)
    done
    wait "${pids[@]}"
    failed=0 left=0 cpus=""
    for ((copy = 1; copy <= COPIES; ++copy)); do
      dir="$OUT/$name/r$round.c$copy"
      read -r rcf _ cpuf _ < <(head -n 1 "$dir/result")
      [ "$rcf" = rc=0 ] || failed=$((failed + 1))
      { [ -s "$dir/leftovers" ] || [ -s "$dir/procs" ]; } && left=$((left + 1))
      cpus+=" ${cpuf#cpu=}"
    done
    fails=$((fails + failed))
    leftover_copies=$((leftover_copies + left))
    # Load and free memory at the end: a test that fails only here may
    # depend on either (a memory warning is a question of its own).
    printf '%s round %d  %-34s %2d copies  %2d failed  %2d left something  %5ss wall  cpu s per copy:%s  load %s  %s MB free\n' \
      "$([ "$failed$left" = 00 ] && echo 'ok  ' || echo 'FAIL')" "$round" "$name" "$COPIES" "$failed" "$left" \
      "$(($(date +%s) - t0))" "$cpus" "$(cut -d' ' -f1 /proc/loadavg)" \
      "$(awk '/^MemAvailable:/ {printf "%d", $2 / 1024}' /proc/meminfo)"
  done <<<"$PROGRAMS"
done
stop_all
echo "stress pass: $(($(date +%s) - start_all)) s"

echo
echo "== per program (copies run, failed, copies that left something) =="
while read -r prog; do
  name="$(basename "$prog")"
  runs=$((COPIES * ROUNDS)) failed=0 left=0
  for dir in "$OUT/$name"/r*.c*; do
    head -n 1 "$dir/result" | grep -q '^rc=0 ' || failed=$((failed + 1))
    { [ -s "$dir/leftovers" ] || [ -s "$dir/procs" ]; } && left=$((left + 1))
  done
  printf '%-34s %3d run  %3d failed  %3d left something\n' "$name" "$runs" "$failed" "$left"
done <<<"$PROGRAMS"

if [ "$fails" -gt 0 ]; then
  echo
  echo "== failed copies (first failed test and assertion) =="
  while read -r prog; do
    name="$(basename "$prog")"
    for dir in "$OUT/$name"/r*.c*; do
      head -n 1 "$dir/result" | grep -q '^rc=0 ' && continue
      echo "-- $name ${dir##*/} ($(head -n 1 "$dir/result")); log: $dir/log"
      sed -n '2,$p' "$dir/result" | sed 's/^/   /'
    done
  done <<<"$PROGRAMS"
fi

if [ "$leftover_copies" -gt 0 ]; then
  echo
  echo "== left behind (in the copy's TMPDIR; processes still running when it ended) =="
  while read -r prog; do
    name="$(basename "$prog")"
    for dir in "$OUT/$name"/r*.c*; do
      { [ -s "$dir/leftovers" ] || [ -s "$dir/procs" ]; } || continue
      echo "-- $name ${dir##*/}: $(tr '\n' ' ' <"$dir/leftovers")"
      [ -s "$dir/procs" ] && sed 's/^/   process still running (killed): /' "$dir/procs"
    done
  done <<<"$PROGRAMS"
fi

echo
echo "stress: $fails failed copies, $leftover_copies copies left something behind"
[ "$fails" = 0 ] && [ "$leftover_copies" = 0 ]
