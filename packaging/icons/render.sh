#!/usr/bin/env bash
# Renders the desktop icon, drawn by hand in packaging/icons/galilean.svg,
# into the PNG sizes the hicolor theme holds (packaging/icons/galilean-N.png,
# committed beside it) with rsvg-convert from Debian's librsvg2-bin, which it
# installs when missing. Run it after changing the SVG.
set -euo pipefail
cd "$(dirname "$0")"
bash ../../scripts/install-deps.sh icons
for size in 16 22 24 32 48 64 128 256 512; do
  rsvg-convert --width "$size" --height "$size" --output "galilean-$size.png" galilean.svg
done
echo "Rendered galilean-{16,22,24,32,48,64,128,256,512}.png from galilean.svg"
