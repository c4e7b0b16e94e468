# Shared by run.sh, test.sh and package.sh: installs what is missing and builds.
set -euo pipefail

PEXORA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
PEXORA_PACKAGES=(
  cmake g++ make pkg-config
  libvtk9-dev libx11-dev zlib1g-dev
  libgtest-dev libcli11-dev libtoml11-dev libboost-dev
  libxtst-dev libxdamage-dev
  xvfb xauth xdotool imagemagick x11-utils
  python3 procps
  dpkg-dev file desktop-file-utils
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    echo "Installing packages needs root: run as root or install sudo." >&2
    exit 1
  fi
}

# install_packages [MORE...]: PEXORA_PACKAGES and the ones a script names too.
install_packages() {
  local missing=()
  for package in "${PEXORA_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

# Where ccache is installed, a build compiles only what no earlier build on
# this machine compiled, in any clone: paths inside the tree are hashed
# relative to its root, the build folder not at all (debug information then
# names the folder of the clone that compiled a file first), and VTK's
# module headers, named by absolute path in a definition, by their contents.
compiler_cache=()
use_compiler_cache() {
  command -v ccache >/dev/null || return 0
  export CCACHE_BASEDIR=$PEXORA_ROOT
  export CCACHE_NOHASHDIR=true
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  export CCACHE_IGNOREOPTIONS="-DvtkRenderingCore_AUTOINIT_INCLUDE=* -DvtkRenderingContext2D_AUTOINIT_INCLUDE=*"
  compiler_cache=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
}

# Where LLVM's linker is installed, it links the programs: each test program
# links against VTK in about 1 s instead of 3 s with the default linker.
fast_linker=()
use_fast_linker() {
  command -v ld.lld >/dev/null || return 0
  fast_linker=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld)
}

# configure DIR [cmake options...]; the build that follows in the same shell
# uses ccache where it is installed.
configure() {
  local dir=$1
  shift
  use_compiler_cache
  use_fast_linker
  cmake -S "$PEXORA_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${compiler_cache[@]}" \
    "${fast_linker[@]}" "$@"
}

# The viewer alone: run.sh's build needs no test programs.
configure_viewer() {
  configure "$1" -DPEXORA_BUILD_TESTS=OFF
}

# Tests on whatever the cache holds: run.sh may have turned them off in the
# same folder, and CMake would keep that.
configure_tests() {
  local dir=$1
  shift
  configure "$dir" -DPEXORA_BUILD_TESTS=ON "$@"
}

# build DIR, configured before
build() {
  cmake --build "$1" -j "$(nproc)"
}

# Runs the suite in DIR; a suite without a single test is a failure, not a
# pass. Under Xvfb when there is no display.
run_ctest() {
  local dir=$1
  local ctest=(ctest --output-on-failure --no-tests=error -j 2)
  if have_display; then
    (cd "$dir" && "${ctest[@]}")
  else
    (cd "$dir" && under_xvfb "${ctest[@]}")
  fi
}

# Runs a command under a fresh Xvfb. -noreset: without it Xvfb resets whenever
# its last client leaves, and closes, unanswered, a connection that arrives
# just then (a test's window opening as a screenshot tool disconnects).
under_xvfb() {
  xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$@"
}

have_display() {
  [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1
}
