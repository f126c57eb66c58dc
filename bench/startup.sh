#!/usr/bin/env bash
# Start-up of the Korvalin window program on a fresh Xvfb display (no window manager): the time
# until its window is mapped and its proportional set size a second later, median of RUNS runs.
#   bench/startup.sh STARTUP_BENCH KORVALIN [RUNS] [-- OTHER COMMAND...]
# A second command after "--" runs interleaved with Korvalin, for a side-by-side figure (an older
# build of Korvalin, say).
set -euo pipefail
bench=$1 korvalin=$2
runs=${3:-7}
shift $(($# < 3 ? $# : 3))
versus=()
if [ "${1:-}" = "--" ]; then
  shift
  versus=(--versus "$@")
fi

scratch=$(mktemp -d)
trap 'kill "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$scratch"' EXIT

# Settings of an earlier run, so no run is a first start (which also opens the help).
export XDG_CONFIG_HOME=$scratch/config APPDATA=$scratch/data XDG_RUNTIME_DIR=$scratch/runtime
mkdir -p "$XDG_CONFIG_HOME" "$APPDATA"
mkdir -m 700 "$XDG_RUNTIME_DIR"
printf '[General]\nVersion="Version 1v4, January 2018"\nautoselect=1\nformat=0\n' >"$XDG_CONFIG_HOME/Korvalin.conf"

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X${display#:}" ] && break
  sleep 0.1
done
export DISPLAY=$display QT_QPA_PLATFORM=xcb
"$bench" --runs "$runs" "$korvalin" "${versus[@]}"
