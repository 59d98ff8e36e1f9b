#!/usr/bin/env bash
# Builds the program and the sample data folder only (tools/build.sh builds the rest: tests,
# tools and benchmarks), installs the sample data folder as the installer would, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -G Ninja
cmake --build build --target pcfaunalog sample_data
bash tools/install-data.sh build/DataFolder
exec build/pcfaunalog "$@"
