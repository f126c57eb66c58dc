#!/usr/bin/env bash
# Render the program icon's PNG sizes for the hicolor theme from its SVG (needs rsvg-convert from
# librsvg2-bin; scripts/dev.sh icons installs it). The PNGs are committed, so a build needs no
# renderer; run this after changing the SVG.
set -euo pipefail
cd "$(dirname "$0")/../data/icons"
id=example.korvalin.Korvalin
read -ra sizes <sizes
for size in "${sizes[@]}"; do
  mkdir -p "${size}x${size}"
  rsvg-convert --width "$size" --height "$size" --output "${size}x${size}/$id.png" "$id.svg"
done
