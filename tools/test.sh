#!/usr/bin/env bash
# Builds everything and runs every test; the window tests run offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure --timeout 300
