#!/usr/bin/env bash
# The first and second opening of every optics window on a fresh Xvfb display (no window manager).
#   bench/first_open.sh FIRST_OPEN_BENCH [RUNS]
set -euo pipefail
bench=$1 runs=${2:-5}
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X${display#:}" ] && break
  sleep 0.1
done
DISPLAY=$display QT_QPA_PLATFORM=xcb "$bench" "$runs"
