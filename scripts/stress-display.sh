#!/usr/bin/env bash
# Starts the viewer many times, two at a time, on an Xvfb that resets whenever
# its last client leaves (started without -noreset, as xvfb-run starts it by
# default) while a screenshot loop connects and disconnects beside it, and
# counts false "no display" errors and crashes. Not part of the suite: it
# takes minutes.
#
#   scripts/stress-display.sh [BUILD_FOLDER] [STARTS]      (default: build 300)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
starts=${2:-300}

if [ -z "${PEXORA_STRESS_INNER:-}" ]; then
  export PEXORA_STRESS_INNER=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$starts"
fi

if grep -q '^PEXORA_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
  # As the suite runs the sanitizer build (see tests/CMakeLists.txt).
  export LD_PRELOAD=$(find /usr/lib -name swrast_dri.so | head -n 1)
  export ASAN_OPTIONS=verify_asan_link_order=0
  export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
export HOME=$work XDG_CACHE_HOME=$work/cache

(while :; do import -window root png:/dev/null 2>/dev/null; done) &

# start N: runs one viewer until it has read every file (the window has been
# open since before the first was read), then ends it; writes its outcome.
start() {
  local n=$1 out=$work/$1.out err=$work/$1.err
  : >"$out"
  (cd "$build/bin" && exec ./PexoraCore) >"$out" 2>"$err" &
  local pid=$! deadline=$((SECONDS + 120))
  while kill -0 "$pid" 2>/dev/null && [ "$(grep -c '^Read File:' "$out")" -lt 21 ] && [ $SECONDS -lt $deadline ]; do
    sleep 0.05
  done
  sleep 0.3
  local status=0
  if kill -TERM "$pid" 2>/dev/null; then
    wait "$pid" || status=$?
    [ "$status" -eq 143 ] && status=terminated
  else
    wait "$pid" || status=$?
  fi
  echo "$status" >"$work/$n.status"
}

for ((n = 1; n <= starts; n += 2)); do
  pairs=()
  for m in "$n" $((n + 1)); do
    if [ "$m" -le "$starts" ]; then
      start "$m" &
      pairs+=($!)
    fi
  done
  wait "${pairs[@]}"
done

no_display=$(cat "$work"/*.err | grep -c "no display" || true)
crashes=$(grep -Lx terminated "$work"/*.status | wc -l || true)
echo "$starts starts in $(basename "$build"): $no_display false \"no display\", $crashes that ended on their own or crashed"
for status in $(grep -Lx terminated "$work"/*.status); do
  n=$(basename "$status" .status)
  echo "start $n: status $(cat "$status"); $(head -c 300 "$work/$n.err")"
done
[ "$no_display" -eq 0 ] && [ "$crashes" -eq 0 ]
