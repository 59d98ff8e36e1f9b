#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (g++) into
# build-sanitize/ and runs every test there. Any sanitizer report fails the build or the run:
# the sample data folder is written by a sanitized program during the build as well.
# g++ leaves the floating-point checks out of "undefined", so they are asked for by name; the
# standard library's own checks of indexes and iterators are on too.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh

export ASAN_OPTIONS=halt_on_error=1:print_stacktrace=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tools/sanitize-suppressions.txt:print_suppressions=0

sanitize="-fsanitize=address,undefined,float-cast-overflow,float-divide-by-zero"
sanitize+=" -fno-sanitize-recover=all -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS"
# -O1 with debug information: quicker to build than -O2, and the reports name every line.
cmake -S . -B build-sanitize -G Ninja \
  -DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="-O1 $sanitize" \
  -DFAUNALOG_BENCHMARKS=OFF
cmake --build build-sanitize

export QT_QPA_PLATFORM=offscreen
cd build-sanitize
ctest --output-on-failure --timeout 600
