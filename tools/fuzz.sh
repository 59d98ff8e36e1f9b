#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang, libFuzzer and the address and undefined
# behaviour sanitizers into build-fuzz/, replays the inputs that once broke a target
# (fuzz/regressions/TARGET/), then fuzzes each target for SECONDS seconds (default 5) from its
# seed corpus (fuzz/corpus/TARGET/), with its dictionary (fuzz/TARGET.dict) when it has one.
# Fails on any crash, hang, leak, sanitizer report or broken check; the input that caused it
# is kept in build-fuzz/artifacts/.
#
#   bash tools/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-5}

# The longest input of each target, in bytes: room for what the target reads and no more, so
# that libFuzzer builds whole inputs (the data file's records are 4448 bytes; four of them and
# a part are read).
declare -A max_len=(
  [data_file]=20000
  [config]=64
  [attack_file]=4096
  [version_text]=512
  [number]=64
  [mail_shortcut]=1024
  [wave_file]=16384
  [sheet_layout]=4096
  [data_folder]=256
  [map_places]=1024
  [marks_csv]=4096
  [game_save]=33000
)
targets=(data_file config attack_file version_text number mail_shortcut wave_file
         sheet_layout data_folder map_places marks_csv game_save)

bash tools/setup.sh --fuzz
launcher=()
if command -v ccache > /dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 "${launcher[@]}" > /dev/null
cmake --build build-fuzz

mkdir -p build-fuzz/artifacts build-fuzz/logs
for target in "${targets[@]}"; do
  program=build-fuzz/fuzz_$target
  log=build-fuzz/logs/$target.log
  regressions=(fuzz/regressions/"$target"/*)
  if [ -e "${regressions[0]}" ] && ! "$program" "${regressions[@]}" > "$log" 2>&1; then
    cat "$log"
    echo "fuzz_$target: a kept regression input fails again" >&2
    exit 1
  fi
  options=(-max_len="${max_len[$target]}")
  if [ -f fuzz/"$target".dict ]; then
    options+=(-dict=fuzz/"$target".dict)
  fi
  corpus=build-fuzz/corpus/$target  # grows from run to run; the seeds stay as they are
  mkdir -p "$corpus"
  if ! "$program" "${options[@]}" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      -artifact_prefix=build-fuzz/artifacts/"$target"- "$corpus" fuzz/corpus/"$target" \
      > "$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz_$target: failed; the input is in build-fuzz/artifacts/" >&2
    exit 1
  fi
  runs=$(grep -o 'number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*')
  coverage=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -n 1)
  echo "fuzz_$target: $runs runs, $coverage"
done
