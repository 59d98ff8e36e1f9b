#!/usr/bin/env bash
# Builds the program, installs the sample data folder as the installer would, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh
bash tools/install-data.sh build/DataFolder
exec build/pcfaunalog "$@"
