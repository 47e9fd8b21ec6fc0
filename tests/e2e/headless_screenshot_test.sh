#!/usr/bin/env bash
# A headless run draws off-screen when asked and writes its last frame.
set -euo pipefail
game=$1
tmp=$(mktemp -d "${TMPDIR:-/tmp}/beatpurse-e2e-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
"$game" --headless --seconds 0.5 --data-dir "$tmp/data" --window-size 270x480 --screenshot "$tmp/last.png"
size=$(identify -format '%wx%h' "$tmp/last.png")
[ "$size" = 270x480 ] || { echo "FAIL: picture is $size, expected 270x480" >&2; exit 1; }
echo "headless screenshot test passed"
