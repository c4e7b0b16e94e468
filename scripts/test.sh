#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite twice: in a
# plain build and in one with AddressSanitizer and UndefinedBehaviorSanitizer.
# Without a display the suite runs under Xvfb.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# The scene page's tests drive Debian's headless Chromium with node; the
# page's npm packages come from its lock file.
# Some nodejs builds carry npm themselves and conflict with Debian's npm.
# The movie tests encode and decode with ffmpeg. ccache keeps what one build
# compiled for the next, in any clone on this machine, and lld links faster.
install_packages nodejs chromium-headless-shell ffmpeg ccache lld
command -v npm >/dev/null || install_packages npm
(cd "$PEXORA_ROOT/page" && npm ci --no-audit --no-fund)

# GNU parallel and Snakemake run the batch tests of PexoraMeasure.
install_packages parallel snakemake

run_suite() {
  local dir=$1
  shift
  configure_tests "$dir" "$@"
  build "$dir"
  run_ctest "$dir"
}

run_suite "$PEXORA_ROOT/build"
if [ "${PEXORA_SKIP_SANITIZERS:-0}" != 1 ]; then
  # No test uses the benchmark programs; the plain build keeps them compiling.
  # The generated data is the same bytes from the plain build's generator,
  # which writes it several times faster.
  run_suite "$PEXORA_ROOT/build-sanitize" -DPEXORA_SANITIZE=ON -DPEXORA_BUILD_BENCH=OFF \
    -DPEXORA_DATA_GENERATOR="$PEXORA_ROOT/build/bin/PexoraRefData"
fi
