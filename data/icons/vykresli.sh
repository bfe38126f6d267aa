#!/usr/bin/env bash
# Renders the PNG sizes of the icon from its SVG; run it after changing the
# SVG and commit the PNGs, so that the build needs no SVG renderer.
# Needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
for n in 16 32 48 64 128 256; do
  mkdir -p "${n}x${n}"
  rsvg-convert -w "$n" -h "$n" cz.oblakar.Oblakar.svg -o "${n}x${n}/cz.oblakar.Oblakar.png"
done
