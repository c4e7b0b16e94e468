#!/usr/bin/env bash
# Installs what is missing, builds, and starts the viewer on the reference data.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_packages
build "$PEXORA_ROOT/build" -DPEXORA_BUILD_TESTS=OFF

if ! have_display; then
  echo "No display here: the viewer needs a desktop session (an X display) to open its window." >&2
  exit 1
fi
cd "$PEXORA_ROOT/build/bin"
exec ./PexoraCore
