#!/usr/bin/env bash
# Builds a Release tree in build-bench/ and runs the benchmark in its bin/
# folder, where the reference data lies; under Xvfb when there is no display.
#
#   bench/run.sh [--sizes [N,N,...]] [PexoraBench options...]
#   bench/run.sh --waits [PexoraWaits options...]
#   bench/run.sh --page
#
# --sizes alone regenerates the data at 100k, 300k, 1M and 3M triangles per
# volume and adds a table against size. Any other option goes to PexoraBench
# (bench/run.sh --help lists them).
#
# --waits runs PexoraWaits instead, how long input waits in the real viewer
# (bench/run.sh --waits --help lists its options), always under a fresh Xvfb:
# it types and drags with XTest, which on a desktop would take over the
# user's keyboard and mouse.
#
# --page writes the web page of the reference data and of a dataset at 1M
# triangles per volume, and prints each page's size and its first frame in
# Debian's headless Chromium (page/bench/firstFrame.mjs).
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"

install_packages
# The Python reference runs on Debian's VTK bindings.
if ! dpkg-query -W -f='${Status}' python3-vtk9 2>/dev/null | grep -q "install ok installed"; then
  echo "Installing: python3-vtk9"
  as_root apt-get update
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends python3-vtk9
fi

program=PexoraBench
targets=()
if [ "${1:-}" = "--waits" ]; then
  program=PexoraWaits
  shift
elif [ "${1:-}" = "--page" ]; then
  program=PexoraExport
  targets=(pexora_refdata PexoraRefData)
  shift
  install_packages nodejs chromium-headless-shell
  [ -d "$PEXORA_ROOT/page/node_modules" ] || (cd "$PEXORA_ROOT/page" && npm ci --no-audit --no-fund)
fi

build_dir="$PEXORA_ROOT/build-bench"
log="$build_dir/bench-build.log"
mkdir -p "$build_dir"
echo "Building $program (Release) in $build_dir; log in $log"
if ! { cmake -S "$PEXORA_ROOT" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DPEXORA_BUILD_TESTS=OFF &&
  cmake --build "$build_dir" -j "$(nproc)" --target "$program" "${targets[@]}"; } >"$log" 2>&1; then
  tail -n 30 "$log" >&2
  echo "Building the benchmark failed; the whole log is in $log" >&2
  exit 1
fi

cd "$build_dir/bin"
if [ "$program" = PexoraExport ]; then
  large=$(mktemp -d)
  trap 'rm -rf "$large"' EXIT
  ./PexoraRefData "$large/vrmlData" --volume-triangles 1000000 >/dev/null
  for folder in "$build_dir/bin" "$large"; do
    (cd "$PEXORA_ROOT/page" && node bench/firstFrame.mjs "$build_dir/bin/PexoraExport" "$folder" 3)
  done
  exit
fi
if [ "$program" = PexoraWaits ]; then
  under_xvfb ./PexoraWaits "$@"
  exit
fi

arguments=()
while [ $# -gt 0 ]; do
  if [ "$1" = "--sizes" ]; then
    if [[ "${2:-}" =~ ^[0-9][0-9,]*$ ]]; then
      arguments+=(--sizes "$2")
      shift
    else
      arguments+=(--sizes 100000,300000,1000000,3000000)
    fi
  else
    arguments+=("$1")
  fi
  shift
done

if have_display; then
  ./PexoraBench "${arguments[@]}"
else
  under_xvfb ./PexoraBench "${arguments[@]}"
fi
