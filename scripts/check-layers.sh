#!/usr/bin/env bash
# Fails when an include runs against the engine's layers (engine/README.md):
# the core knows no family, imaging knows no other family, the kernels do not
# know super-resolution, and below the top layer nobody includes the
# dispatcher, the key -> entry table or the start-up. Also fails when an
# engine CMake file brings back a rescanned link group. Given a build folder,
# it also checks the built libraries: no engine library may use a symbol that
# only a library above it defines. Above the engine (check_program_layers):
# the engine includes nothing of the program above it, image I/O nothing of
# the workflow, the document, the video or the windows, the workflow nothing
# of the document, the video or the windows, and the document and the video
# nothing of the windows or the application.
set -uo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD=""
if [ $# -ge 1 ]; then BUILD="$(cd "$1" && pwd)" || exit 1; fi
cd "$ROOT"
bad=0

# check <what> <include pattern> <files...>
check() {
  local what="$1" pattern="$2"
  shift 2
  local hits
  hits=$(grep -HnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"($pattern)" "$@" 2>/dev/null)
  if [ -n "$hits" ]; then
    echo "layer violation: $what" >&2
    echo "$hits" >&2
    bad=1
  fi
}

sources() { find "$@" -maxdepth "${DEPTH:-64}" -type f \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null; }

mapfile -t core < <(DEPTH=1 sources engine)
mapfile -t imaging < <(sources engine/imaging)
mapfile -t kernels < <(sources engine/kernels)
mapfile -t kernelsbase < <(sources engine/kernels | grep -vE '^engine/kernels/(selective|colormodule)/')
mapfile -t superres < <(sources engine/superres)
mapfile -t dispatch < <(sources engine/dispatch)
mapfile -t opencl < <(sources engine/opencl)

check "the core includes a family or the top" "engine/[a-z]+/" "${core[@]}"
check "imaging includes another family or the top" \
  "engine/(kernels|superres|dispatch|opencl|chain)/" "${imaging[@]}"
check "the kernels include super-resolution or the top" \
  "engine/(superres|dispatch|opencl|chain)/" "${kernels[@]}"
check "the kernels library includes the selective or colour-module kernels above it" \
  "engine/kernels/(selective|colormodule)/" "${kernelsbase[@]}"
check "super-resolution includes the top" "engine/(dispatch|opencl|chain)/" "${superres[@]}"
check "the dispatcher includes a layer above it" "engine/(opencl|chain)/" "${dispatch[@]}"
check "OpenCL includes the operator chain" "engine/chain/" "${opencl[@]}"

# The program above the engine runs one way too:
#   engine <- imageio <- workflow <- document, video <- gui <- app
# Includes are checked in the sources, links in the CMake files.
check_program_layers() {
  local -a engine_all imageio docvideo
  mapfile -t engine_all < <(sources engine)
  mapfile -t imageio < <(sources imageio)
  mapfile -t docvideo < <(sources document video)
  check "the engine includes the program above it" "(imageio|workflow|document|video|gui|app)/" "${engine_all[@]}"
  check "image I/O includes the workflow, the document, the video, a window or the application" \
    "(workflow|document|video|gui|app)/" "${imageio[@]}"
  check "the document or the video includes a window or the application" "(gui|app)/" "${docvideo[@]}"
  local links
  links=$(grep -HnE "brivex_(gui|app)" imageio/CMakeLists.txt document/CMakeLists.txt video/CMakeLists.txt 2>/dev/null)
  if [ -n "$links" ]; then
    echo "layer violation: image I/O, the document or the video links a window or the application" >&2
    echo "$links" >&2
    bad=1
  fi
  links=$( (grep -HnE "brivex_(workflow|document|video|gui|app)|Qt6::Widgets" imageio/CMakeLists.txt
             grep -HnE "brivex_(document|video|gui|app)|Qt6::Widgets" workflow/CMakeLists.txt) 2>/dev/null)
  if [ -n "$links" ]; then
    echo "layer violation: image I/O links the workflow, or image I/O or the workflow links the document, the video, a window, the application or Qt Widgets" >&2
    echo "$links" >&2
    bad=1
  fi
  links=$(grep -rHnE "brivex_(imageio|workflow|document|video|gui|app)" --include=CMakeLists.txt engine 2>/dev/null)
  if [ -n "$links" ]; then
    echo "layer violation: an engine library links the program above it" >&2
    echo "$links" >&2
    bad=1
  fi
}
check_program_layers

groups=$(grep -rnE "LINK_GROUP|RESCAN" --include=CMakeLists.txt engine 2>/dev/null)
if [ -n "$groups" ]; then
  echo "layer violation: an engine library is linked as a rescanned group" >&2
  echo "$groups" >&2
  bad=1
fi

# The windows: the gui/ folders include each other one way
# only (gui/foundation none, gui/widgets only the foundation, the window
# folders without a cycle), and the workflow layer includes no document,
# video, window or start-up header.
check_gui_layers() {
  local dir from to edges="" loops
  for dir in gui/*/; do
    from=${dir#gui/}
    from=${from%/}
    while read -r to; do
      [ -n "$to" ] && [ "$to" != "$from" ] && edges+="$from $to"$'\n'
    done < <(sources "gui/$from" | xargs -r grep -hoE \
               '^[[:space:]]*#[[:space:]]*include[[:space:]]*"gui/[A-Za-z0-9_]+/' 2>/dev/null |
             sed -E 's|.*"gui/([A-Za-z0-9_]+)/|\1|' | sort -u)
  done
  local foundation_up widgets_up
  foundation_up=$(printf '%s' "$edges" | awk '$1 == "foundation"')
  if [ -n "$foundation_up" ]; then
    echo "layer violation: gui/foundation includes a gui folder above it" >&2
    echo "$foundation_up" >&2
    bad=1
  fi
  widgets_up=$(printf '%s' "$edges" | awk '$1 == "widgets" && $2 != "foundation"')
  if [ -n "$widgets_up" ]; then
    echo "layer violation: gui/widgets includes a gui folder other than the foundation" >&2
    echo "$widgets_up" >&2
    bad=1
  fi
  # tsort names the folders of every cycle it meets.
  loops=$(printf '%s' "$edges" | tsort 2>&1 >/dev/null)
  if [ -n "$loops" ]; then
    echo "layer violation: the gui folders include each other in a cycle" >&2
    echo "$loops" >&2
    bad=1
  fi
  if [ -d workflow ]; then
    mapfile -t workflow < <(sources workflow)
    check "the workflow layer includes the document, video, a window or the start-up" \
      "(document|video|gui|app)/" "${workflow[@]}"
  fi
}
check_gui_layers

# Libraries from the bottom up; each may use the symbols of those before it,
# except that the two kernel sublibraries and super-resolution do not see
# each other.
if [ -n "$BUILD" ]; then
  build="$BUILD"
  libs=(brivex_engine brivex_imaging brivex_kernels brivex_kernels_selective brivex_kernels_colormodule
        brivex_superres brivex_dispatch brivex_opencl brivex_chain)
  declare -A rank=([brivex_engine]=0 [brivex_imaging]=1 [brivex_kernels]=2 [brivex_kernels_selective]=3
                   [brivex_kernels_colormodule]=3 [brivex_superres]=3 [brivex_dispatch]=4 [brivex_opencl]=5
                   [brivex_chain]=6)
  defs=$(mktemp)
  trap 'rm -f "$defs"' EXIT
  for lib in "${libs[@]}"; do
    a=$(find "$build/engine" -name "lib$lib.a" | head -n 1)
    if [ -z "$a" ]; then
      echo "layer check: lib$lib.a not found under $build/engine" >&2
      bad=1
      continue
    fi
    nm --defined-only -g "$a" 2>/dev/null | awk -v l="$lib" 'NF >= 3 && $2 !~ /^[VWvw]$/ { print $3, l }' >>"$defs"
  done
  for lib in "${libs[@]}"; do
    a=$(find "$build/engine" -name "lib$lib.a" | head -n 1)
    [ -n "$a" ] || continue
    up=$(nm -u -A "$a" 2>/dev/null | awk '{ print $NF }' | sort -u |
         awk -v l="$lib" -v r="${rank[$lib]}" -v ranks="$(for k in "${!rank[@]}"; do printf '%s=%s ' "$k" "${rank[$k]}"; done)" '
           BEGIN { n = split(ranks, kv, " "); for (i = 1; i <= n; i++) { split(kv[i], p, "="); rk[p[1]] = p[2] } }
           FNR == NR { if (!($1 in owner)) owner[$1] = $2; next }
           ($1 in owner) && owner[$1] != l && rk[owner[$1]] >= r { print l " uses " $1 " of " owner[$1] }
         ' "$defs" -)
    if [ -n "$up" ]; then
      echo "layer violation: a library uses a symbol of a library at or above its level" >&2
      echo "$up" | c++filt >&2
      bad=1
    fi
  done
fi

[ "$bad" = 0 ] && echo "engine and program layers: ok"
exit "$bad"
