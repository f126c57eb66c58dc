#!/usr/bin/env bash
# Take the pictures of the real windows for the README and the AppStream metadata, offscreen, into
# data/screenshots/. Builds korvalin_screenshots of the release preset first (PRESET=ci for the other).
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${PRESET:-release}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target korvalin_screenshots
QT_QPA_PLATFORM=offscreen "build/$preset/bin/korvalin_screenshots" data/screenshots
ls -l data/screenshots
