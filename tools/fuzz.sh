#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang, libFuzzer and the address and undefined
# behaviour sanitizers into build-fuzz/, replays the inputs that once broke a target
# (fuzz/regressions/TARGET/), then fuzzes each target for SECONDS seconds (default 5) from its
# seed corpus (fuzz/corpus/TARGET/). Fails on any crash, hang, leak, sanitizer report or broken
# check; the input that caused it is kept in build-fuzz/artifacts/.
#
#   bash tools/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-5}
targets=(data_file config attack_file version_text number mail_shortcut wave_file)

bash tools/setup.sh --fuzz
cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 > /dev/null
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
  corpus=build-fuzz/corpus/$target  # grows from run to run; the seeds stay as they are
  mkdir -p "$corpus"
  if ! "$program" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      -artifact_prefix=build-fuzz/artifacts/"$target"- "$corpus" fuzz/corpus/"$target" \
      > "$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz_$target: failed; the input is in build-fuzz/artifacts/" >&2
    exit 1
  fi
  echo "fuzz_$target: $(grep -o 'number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*') runs"
done
