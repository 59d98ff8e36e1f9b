#!/usr/bin/env bash
# Does what the installer does: copies a data folder to the user's data folder and names it
# in the user's settings ("Location" in Pc_Faunalog.conf) when no data folder is named yet.
# Files already in the user's data folder are kept: they hold the user's marks and notes.
set -euo pipefail
source_folder=${1:?usage: install-data.sh DATA_FOLDER}
target=${XDG_DATA_HOME:-$HOME/.local/share}/Pc_Faunalog
settings=${XDG_CONFIG_HOME:-$HOME/.config}/Pc_Faunalog.conf

mkdir -p "$target"
cp -rn "$source_folder"/. "$target"/

if ! grep -q '^Location=' "$settings" 2>/dev/null; then
  mkdir -p "$(dirname "$settings")"
  if ! grep -q '^\[General\]' "$settings" 2>/dev/null; then
    printf '[General]\n' >> "$settings"
  fi
  sed -i "/^\[General\]/a Location=$target" "$settings"
fi
