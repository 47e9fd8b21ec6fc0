#!/usr/bin/env bash
# The real game in a window: it opens a 540 x 960 portrait window, shows its
# frames, has the game's icon, keeps 9:16 by letterboxing when the window is resized, and closes
# cleanly, writing the picture of its last frame, which is what the window
# showed.
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
e2e_in_display "$0" "$@"
e2e_init "$1"
e2e_require xprop

e2e_launch --screenshot "$E2E_TMP/last.png"
e2e_geometry
[ "${WIDTH}x${HEIGHT}" = 540x960 ] || e2e_fail "window is ${WIDTH}x${HEIGHT}, expected 540x960"
[ "${VW}x${VH}" = 540x960 ] || e2e_fail "the picture should fill a 9:16 window"
# The window carries the game's icon, as its 64 px picture.
# (Read whole: cutting xprop's output short would fail the pipe whenever xprop was still writing.)
icon=$(xprop -id "$E2E_WID" _NET_WM_ICON)
grep -q "Icon (64 x 64)" <<<"${icon:0:200}" || e2e_fail "the window has no 64 px icon"

e2e_screenshot "$E2E_TMP/first.png"
[ "$(e2e_size "$E2E_TMP/first.png")" = 540x960 ] || e2e_fail "window capture is $(e2e_size "$E2E_TMP/first.png")"

# A square window: the picture is 450 x 800 in the middle, with black bars.
xdotool windowsize "$E2E_WID" 800 800
e2e_wait_for 10 bash -c "xdotool getwindowgeometry '$E2E_WID' | grep -q 'Geometry: 800x800'" || e2e_fail "window did not resize"
# The title is the first screen that stays until the player acts.
e2e_wait_log 30 "scene: Title" || e2e_fail "the title screen was not reached"
e2e_wait_stable 20 || e2e_fail "the picture did not settle"
e2e_screenshot "$E2E_TMP/square.png"
e2e_expect_color "$(e2e_pixel "$E2E_TMP/square.png" 20 400)" "0 0 0" 0 "left bar"
e2e_expect_color "$(e2e_pixel "$E2E_TMP/square.png" 780 400)" "0 0 0" 0 "right bar"

e2e_quit || e2e_fail "the game exited with status $?"
[ -f "$E2E_TMP/last.png" ] || e2e_fail "no picture of the last frame"
[ "$(e2e_size "$E2E_TMP/last.png")" = 450x800 ] || e2e_fail "last frame is $(e2e_size "$E2E_TMP/last.png"), expected the 9:16 picture of 450x800"
# What the window showed in the picture's area is what the game drew.
convert "$E2E_TMP/square.png" -crop 450x800+175+0 +repage "$E2E_TMP/shown.png"
compare -metric AE "$E2E_TMP/last.png" "$E2E_TMP/shown.png" null: 2>"$E2E_TMP/diff" ||
    e2e_fail "window and last frame differ in $(cat "$E2E_TMP/diff") pixels"
echo "window test passed"
