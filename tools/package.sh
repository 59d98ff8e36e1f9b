#!/usr/bin/env bash
# Builds the Debian package of the program into build-package/ and checks it with lintian.
# A release build with Debian's hardening flags; CPack's DEB generator packs what
# "cmake --install" installs under /usr and computes the library dependencies with
# dpkg-shlibdeps. Only the program and its installed files are built, not the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh --package

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B build-package -G Ninja \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON -DFAUNALOG_BENCHMARKS=OFF
cmake --build build-package --target pcfaunalog desktop_files sample_data
rm -f build-package/pc-faunalog_*.deb  # a package of an earlier version
(cd build-package && cpack -G DEB)

package=$(ls build-package/pc-faunalog_*.deb)
lintian --fail-on error --info "$package"
echo "$package"
