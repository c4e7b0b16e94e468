# Shared by run.sh and test.sh: installs what is missing and builds.
set -euo pipefail

PEXORA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
PEXORA_PACKAGES=(
  cmake g++ make pkg-config
  libvtk9-dev libx11-dev zlib1g-dev
  libgtest-dev
  xvfb xauth xdotool imagemagick x11-utils
  python3 procps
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

install_packages() {
  local missing=()
  for package in "${PEXORA_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

# build DIR [cmake options...]
build() {
  local dir=$1
  shift
  cmake -S "$PEXORA_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$dir" -j "$(nproc)"
}

have_display() {
  [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1
}
