#!/usr/bin/env bash
# Installs what is missing, builds, and starts the viewer on the reference data.
# Without a display it renders the six display modes to pictures instead.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_packages
configure_viewer "$PEXORA_ROOT/build"
build "$PEXORA_ROOT/build"
cd "$PEXORA_ROOT/build/bin"

if have_display; then
  exec ./PexoraCore
fi

echo "No display here: the viewer needs a desktop session (an X display) for its window."
echo "Rendering the six display modes offscreen instead..."
under_xvfb ./PexoraSnapshot "$PEXORA_ROOT/build/snapshots" |
  grep '^Wrote' || { echo "Rendering the pictures failed." >&2; exit 1; }
echo "The pictures are in $PEXORA_ROOT/build/snapshots/ (mode-0.png to mode-5.png, and top-view.png)."
