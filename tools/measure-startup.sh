#!/usr/bin/env bash
# Measures the program's start-up against an empty window of the same size linked with the
# same Qt modules (build/tools/bare_window). Each run starts offscreen, writes a PNG of its
# window once it is painted, and exits. The program runs on a copy of the sample data folder
# whose settings show creature 25 at start-up, as a user's folder would after a first close.
# Reports the median wall time and median peak memory of each and their ratios; exits with 1
# when the program takes more than 1.5 times the time or the memory of the window.
#   tools/measure-startup.sh [REPETITIONS]   (15 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
repetitions=${1:-15}
if ! [[ $repetitions =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: tools/measure-startup.sh [REPETITIONS]" >&2
  exit 2
fi
bash tools/build.sh > /dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r build/DataFolder "$work/data"
# Config.JLC: start-up creature 25, vertical fade of three colours, window at 100,100.
printf '\x19\x00\x00\x03\x64\x00\x00\x00\x64\x00\x00\x00\xff\x00\x00\x00\x00\xff\x00\xff\x00\x00\x00\x00' \
  > "$work/data/Config.JLC"
mkdir -p "$work/config"
printf '[General]\nLocation=%s\n' "$work/data" > "$work/config/Pc_Faunalog.conf"
export XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=offscreen

# Runs one start; appends "milliseconds kilobytes" to the file named by $1.
measure() {
  local results=$1
  shift
  local start=$EPOCHREALTIME
  if ! /usr/bin/time -f '%M' -o "$work/memory" "$@" --screenshot "$work/shot.png" \
    > /dev/null 2> "$work/errors"; then
    echo "$1 failed:" >&2
    cat "$work/errors" >&2
    exit 1
  fi
  local end=$EPOCHREALTIME
  echo "$(((${end/./} - ${start/./}) / 1000)) $(tail -n 1 "$work/memory")" >> "$results"
}

median() {  # of column $1 of file $2
  sort -n -k "$1" "$2" | awk -v column="$1" '{ values[NR] = $column }
    END { print (NR % 2) ? values[(NR + 1) / 2] : (values[NR / 2] + values[NR / 2 + 1]) / 2 }'
}

# One start of each first, so that both find the libraries and files in the cache.
measure "$work/warm-up" build/tools/bare_window
measure "$work/warm-up" build/pcfaunalog
for ((run = 1; run <= repetitions; run++)); do
  measure "$work/bare" build/tools/bare_window
  measure "$work/program" build/pcfaunalog
done

bare_time=$(median 1 "$work/bare")
bare_memory=$(median 2 "$work/bare")
program_time=$(median 1 "$work/program")
program_memory=$(median 2 "$work/program")
awk -v repetitions="$repetitions" -v bt="$bare_time" -v bm="$bare_memory" \
  -v pt="$program_time" -v pm="$program_memory" 'BEGIN {
  time_ratio = pt / bt; memory_ratio = pm / bm
  printf "medians of %d starts     wall time   peak memory\n", repetitions
  printf "bare window            %7.0f ms  %8.1f MB\n", bt, bm / 1024
  printf "pcfaunalog             %7.0f ms  %8.1f MB\n", pt, pm / 1024
  printf "ratio                  %7.2f     %8.2f\n", time_ratio, memory_ratio
  printf "targets                   1.50        1.50\n"
  exit (time_ratio > 1.5 || memory_ratio > 1.5)
}'
