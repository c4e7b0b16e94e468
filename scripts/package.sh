#!/usr/bin/env bash
# Installs what is missing, builds a Release tree and writes the Debian
# package dist/pexora_<version>_amd64.deb, then checks it with lintian.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_packages lintian

tree="$PEXORA_ROOT/build-release"
# Debian's compiler and linker flags for packages, hardening included.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
configure "$tree" -DCMAKE_BUILD_TYPE=Release -DPEXORA_BUILD_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
build "$tree"

# The icons are rendered by the snapshot tool, which needs an X server; its
# geometry cache stays in the build tree.
pack=(cpack --config "$tree/CPackConfig.cmake" -B "$PEXORA_ROOT/dist")
export XDG_CACHE_HOME="$tree/cache"
if have_display; then
  "${pack[@]}"
else
  xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "${pack[@]}"
fi
rm -rf "$PEXORA_ROOT/dist/_CPack_Packages"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$tree/CMakeCache.txt")
package="dist/pexora_${version}_$(dpkg --print-architecture).deb"
cd "$PEXORA_ROOT"
echo "Checking $package with lintian..."
lintian "$package"
echo "Written: $package"
echo "Install it with: sudo apt install ./$package"
