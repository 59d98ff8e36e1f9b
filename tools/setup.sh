#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test the program; with --fuzz also
# those the fuzz targets need, with --package those that make and check the Debian package.
# Packages that are already installed are skipped.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang-format libgtest-dev libbenchmark-dev
  qt6-base-dev qt6-multimedia-dev qt6-svg-dev libfontconfig-dev
  gstreamer1.0-plugins-good fonts-liberation
  xvfb xauth poppler-utils imagemagick time
  desktop-file-utils appstream
)
# The fuzz targets (tools/fuzz.sh) need clang and its sanitizer and libFuzzer runtimes.
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang-14 libclang-rt-14-dev)
fi
# tools/package.sh: CPack's DEB generator needs dpkg-shlibdeps and file; lintian checks it.
if [ "${1:-}" = "--package" ]; then
  packages+=(dpkg-dev file lintian)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  # A machine that is still installing its updates holds the package lock: wait for it a while.
  wait_for_lock=(-o DPkg::Lock::Timeout=600)
  "${sudo_cmd[@]}" apt-get "${wait_for_lock[@]}" update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get "${wait_for_lock[@]}" install -y -qq \
    --no-install-recommends "${missing[@]}"
fi
